#include "players/Reel.h"

#include "common/Camera.h"
#include "players/Marks.h"

#include <algorithm>
#include <regex>

namespace contentgen::players {
namespace {

/// The numbers below this are left to the frames that the game asks for by number.
constexpr int kFirstFreeNumber = 101;

/// How far in front of himself a fielder takes the ball.
constexpr float kFieldingReach = 0.42f;

/// What marks.json says about an animation.
struct Cue {
    std::optional<int> frame;
    std::optional<int> length;
    std::optional<glm::vec3> point;
};

Cue cueFor(const Marks& marks, const Rig& rig, const std::string& animation)
{
    if (&rig == &kBowler)
        return {{}, {}, marks.release};
    for (const auto* contacts : {&marks.strokes, &marks.evasions}) {
        if (&rig == &kBatsman && contacts->contains(animation))
            return {kContactFrame, {}, contacts->at(animation)};
    }
    if (&rig != &kFielder || !marks.fielding.contains(animation))
        return {};
    const FieldingMark& mark = marks.fielding.at(animation);
    return {mark.closes, mark.length, camera::unproject(rig.position + mark.hands, rig.origin.z - kFieldingReach)};
}

/// A key's "at" is a played frame, or counts from the cue, as in "mark-4" and "end".
int frameOf(const Source& at, const Cue& cue)
{
    if (!at.json().isString())
        return at.integer();
    static const std::regex kForm("(mark|end)([+-][0-9]{1,3})?");
    const std::string text = at.text();
    std::smatch match;
    if (!std::regex_match(text, match, kForm))
        at.fail(R"(must be a frame, or count from "mark" or "end")");
    const std::optional<int> base = match[1] == "mark" ? cue.frame : cue.length;
    if (!base)
        at.fail("counts from something that marks.json does not give");
    return *base + (match[2].matched ? std::stoi(match[2]) : 0);
}

/// Sets the channels of `key` that bring the bat or the hands to `target`.
void reachFor(PartialPose& key, const Pose& pose, const Source& with, glm::vec3 target)
{
    constexpr glm::vec3 kHalfSpan{0.06f, 0, 0};
    const Skeleton skeleton(pose);
    const glm::vec3 fromChest = skeleton.chest.localOf(target);
    if (with.text() == "bat") {
        key.set("grip", rootOf(pose).localOf(target - skeleton.bat.axes * kSweetSpot));
    } else if (with.text() == "hands") {
        key.set("leftHand", fromChest - kHalfSpan);
        key.set("rightHand", fromChest + kHalfSpan);
    } else if (with.text() == "rightHand") {
        key.set("rightHand", fromChest);
    } else {
        with.fail(R"(must be "bat", "hands" or "rightHand")");
    }
}

class ReelReader {
public:
    ReelReader(const Path& content, const Rig& rig)
        : m_rig(rig), m_marks(Marks::load(content)), m_file(Source::load(content / "players" / (rig.name + ".json"))),
          m_library(Source::load(content / "players/poses.json"))
    {
    }

    Reel read()
    {
        for (const Source& still : m_file["stills"].items())
            m_reel.frames[still["at"].integer()] = indexOf(PartialPose::read(still, m_library).over({}));
        for (const auto& [name, source] : m_file["animations"].members())
            addAnimation(name, source);
        return std::move(m_reel);
    }

private:
    void addAnimation(const std::string& name, const Source& source)
    {
        const Cue cue = cueFor(m_marks, m_rig, name);
        const bool mirrors = source.flag("mirrored", false);
        const std::vector<Source> sources =
            (source.has("like") ? m_file["animations"][source["like"].text()] : source)["keys"].items();
        if (sources.size() < 2)
            source.fail("needs two keys or more");
        std::vector<Key> keys = readKeys(sources, cue);

        Animation animation{name, {}, {}};
        if (cue.frame)
            animation.meeting = {*cue.frame, *cue.point};
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!sources[i].has("reach"))
                continue;
            if (!cue.point)
                sources[i].fail("has no mark to reach for");
            const glm::vec3 target = m_rig.fromField(*cue.point) * glm::vec3(mirrors ? -1 : 1, 1, 1);
            reachFor(keys[i].pose, poseAt(keys, keys[i].frame), sources[i]["reach"], target);
            if (!animation.meeting)
                animation.meeting = {keys[i].frame, *cue.point};
        }

        std::vector<size_t> poses;
        for (const int frame : shownFrames(keys, sources))
            poses.push_back(indexOf(mirrors ? mirrored(poseAt(keys, frame)) : poseAt(keys, frame)));
        if (cue.length && std::ssize(poses) != *cue.length)
            source.fail("must last as long as marks.json says");
        animation.frames = number(poses, source);
        m_reel.animations.push_back(std::move(animation));
    }

    std::vector<Key> readKeys(const std::vector<Source>& sources, const Cue& cue) const
    {
        std::vector<Key> keys;
        for (const Source& source : sources) {
            const int frame = frameOf(source["at"], cue);
            if (keys.empty() ? frame != 0 : frame <= keys.back().frame)
                source.fail("is out of order: keys rise from frame 0");
            keys.push_back({frame, PartialPose::read(source, m_library), source.flag("hold", false)});
        }
        return keys;
    }

    /// The moment that each played frame shows. On the way to a key, a picture stays up for that key's "step" frames.
    static std::vector<int> shownFrames(const std::vector<Key>& keys, const std::vector<Source>& sources)
    {
        std::vector<int> shown;
        for (size_t i = 1; i < keys.size(); ++i) {
            const int step = std::max(1, sources[i].integer("step", 1));
            for (int frame = keys[i - 1].frame + 1; frame <= keys[i].frame; ++frame)
                shown.push_back(frame + (keys[i].frame - frame) % step);
            shown.insert(shown.end(), std::max(0, sources[i].integer("dwell", 0)), keys[i].frame);
        }
        return shown;
    }

    size_t indexOf(const Pose& pose)
    {
        const size_t index = std::ranges::find(m_reel.poses, pose) - m_reel.poses.begin();
        if (index == m_reel.poses.size())
            m_reel.poses.push_back(pose);
        return index;
    }

    /// Gives each pose of an animation a frame number. The batsman's animations list their frames, so a pose that a
    /// numbered frame already shows keeps that number. All others take a run of free numbers, which ends on "endsOn"
    /// where the animation gives it and otherwise follows the last run handed out.
    std::vector<int> number(const std::vector<size_t>& poses, const Source& animation)
    {
        int fixed = animation.integer("endsOn", 0) - static_cast<int>(poses.size()) + 1;
        int& next = animation.has("endsOn") ? fixed : m_nextNumber;
        std::vector<int> numbers;
        for (const size_t pose : poses) {
            const auto known = std::ranges::find(m_reel.frames, pose, [](const auto& frame) { return frame.second; });
            if (&m_rig == &kBatsman && known != m_reel.frames.end()) {
                numbers.push_back(known->first);
                continue;
            }
            if (next < 1 || !m_reel.frames.emplace(next, pose).second)
                animation.fail("needs frame " + std::to_string(next) + ", which is not free");
            numbers.push_back(next++);
        }
        return numbers;
    }

    const Rig& m_rig;
    const Marks m_marks;
    const Source m_file;
    const Source m_library;
    Reel m_reel;
    int m_nextNumber = kFirstFreeNumber;
};

} // namespace

Reel Reel::load(const Path& content, const Rig& rig)
{
    return ReelReader(content, rig).read();
}

} // namespace contentgen::players
