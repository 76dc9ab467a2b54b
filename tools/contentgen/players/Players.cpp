#include "players/Players.h"

#include "common/Camera.h"
#include "common/Documents.h"
#include "common/Parallel.h"
#include "players/Reel.h"
#include "players/SpriteSheet.h"

namespace contentgen {
namespace players {
namespace {

/// Samples along a pixel of the single-size set.
constexpr int kSamplesPerPoint = 6;

/// The outline's width in a figure's metres: about a pixel and a half on the batsman and one on those far away.
constexpr float kNearOutline = 0.0125f;
constexpr float kDistantOutline = 0.026f;

/// Far away, heads are enlarged and limbs thickened, or there would be no room for a face or a sleeve.
constexpr float kDistantHeadSize = 1.14f;
constexpr float kDistantBulk = 0.018f;

constexpr std::array<std::string_view, kPictureSets.size()> kSheetNames = {"iPhoneBatsman", "retinaBatsman"};
constexpr size_t kSheetCount = 3;

/// The batsman has the first sheet and all the others share the second, so that each group is drawn in one batch. The
/// third, which only the narrow profile loads, is left with nothing.
size_t sheetOf(const Rig& rig)
{
    return &rig == &kBatsman ? 0 : 1;
}

Path sheetStem(const Build& build, size_t set, size_t sheet)
{
    return build.resources / kPictureSets[set].folder / (std::string(kSheetNames[set]) + std::to_string(sheet + 1));
}

/// The field's camera, over a grid that starts at the top left of the rig's untrimmed frame.
View viewOf(const Rig& rig, float drawnScale)
{
    const float density = kSamplesPerPoint / drawnScale;
    const glm::vec2 ahead = (camera::kVanishingPoint - rig.position) * glm::vec2(density, -density);
    return {{rig.origin - camera::kEye, rig.toField().axes},
            glm::vec2(camera::kFocalLength * density),
            glm::vec2(rig.frameSize * kSamplesPerPoint / 2) + ahead,
            rig.isDistant() ? kDistantOutline : kNearOutline};
}

Outfit outfitOf(const Path& content, const Rig& rig)
{
    Outfit outfit = Outfit::load(content, rig.name);
    if (rig.isDistant()) {
        outfit.distant = true;
        outfit.headSize *= kDistantHeadSize;
        outfit.bulk += kDistantBulk;
    }
    return outfit;
}

/// One rig's pictures.
class Drawings {
public:
    Drawings(const Path& content, const Rig& rig)
        : m_rig(rig), m_file(content / "players" / (rig.name + ".json")), m_reel(Reel::load(content, rig)),
          m_outfit(outfitOf(content, rig)), m_cutouts(m_reel.poses.size())
    {
        for (const size_t layer : rig.drawingOrder())
            m_layers.push_back(rig.layers[layer]);
        parallelFor(m_cutouts.size(), [&](size_t pose) { draw(pose); });
    }

    const Rig& rig() const { return m_rig; }

    void listFrames(size_t set, std::vector<SpriteFrame>& frames) const
    {
        for (const auto& [number, pose] : m_reel.frames) {
            for (size_t layer = 0; layer < m_layers.size(); ++layer) {
                frames.push_back({m_rig.frameName(m_layers[layer], number), &m_cutouts[pose][set][layer],
                                  m_rig.frameSize * kPictureSets[set].scale});
            }
        }
    }

private:
    void draw(size_t index)
    {
        const Pose& pose = m_reel.poses[index];
        const Figure figure = dress(pose, m_outfit);
        Samples samples;
        for (size_t set = 0; set < kPictureSets.size(); ++set) {
            if (set == 0 || m_rig.drawnScale[set] != m_rig.drawnScale[set - 1])
                samples = sample(figure, viewOf(m_rig, m_rig.drawnScale[set]));
            m_cutouts[index][set] = splitIntoLayers(samples, kSamplesPerPoint / kPictureSets[set].scale, m_layers,
                                                    m_outfit.kit, pose.opacity);
        }
    }

    Samples sample(const Figure& figure, const View& view) const
    {
        const Box box = extentOf(figure, view).box(kSamplesPerPoint);
        const glm::ivec2 room = glm::min(box.corner, m_rig.frameSize * kSamplesPerPoint - box.corner - box.size);
        if (room.x < 0 || room.y < 0)
            throw ContentError(m_file, "a pose reaches beyond the rig's frame");
        return render(figure, view, box);
    }

    const Rig& m_rig;
    Path m_file;
    Reel m_reel;
    Outfit m_outfit;
    std::vector<Layer> m_layers;                                                 ///< In drawing order.
    std::vector<std::array<std::vector<Cutout>, kPictureSets.size()>> m_cutouts; ///< By pose, set and layer.
};

Json::Value bodyPartsData()
{
    Json::Value root;
    for (const Rig* rig : kRigs) {
        for (size_t layer = 0; layer < rig->layers.size() && !rig->dataKey.empty(); ++layer) {
            Json::Value& part = root[rig->dataKey].append({});
            part["prefix"] = rig->layers[layer].name;
            part["zOrder"] = rig->zOrder(layer);
        }
    }
    return root;
}

} // namespace

Path spriteSheetOf(const Build& build, const Rig& rig, size_t set)
{
    return sheetStem(build, set, sheetOf(rig));
}

} // namespace players

void buildPlayers(const Build& build)
{
    using namespace players;
    std::vector<Drawings> everyone;
    everyone.reserve(std::size(kRigs));
    for (const Rig* rig : kRigs)
        everyone.emplace_back(build.content, *rig);

    parallelFor(kPictureSets.size() * kSheetCount, [&](size_t job) {
        const size_t set = job / kSheetCount;
        const size_t sheet = job % kSheetCount;
        std::vector<SpriteFrame> frames;
        for (const Drawings& drawings : everyone) {
            if (sheetOf(drawings.rig()) == sheet)
                drawings.listFrames(set, frames);
        }
        writeSpriteSheet(sheetStem(build, set, sheet), frames);
    });
    writePlist(build.resources / "BodyPartsData.plist", bodyPartsData());
}

} // namespace contentgen
