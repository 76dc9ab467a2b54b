/*
 * Makes the actions that change a node over time. The simple ones are a `Tween` with a function
 * that applies the share of the time passed; `Sequence`, `Repeat` and `Together` combine others. A
 * frame's seconds go down through `advance()`, which answers nothing while an action runs, and the
 * unused seconds once it has ended, for the next step or round to use. On ending, an action resets
 * its own progress, which lets `Repeat` run the same one again.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Animation.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <utility>

namespace doraven::act {
namespace {

using Leftover = std::optional<float>;

/// Takes a node from the state in which it finds it to another, over a time.
template <class Read, class Apply>
class Tween final : public Action {
public:
    Tween(float duration, Read read, Apply apply)
        : m_duration(std::max(duration, 0.0f)), m_read(std::move(read)), m_apply(std::move(apply))
    {
    }

    Leftover advance(const Run& run, float seconds) override
    {
        // The start is read at the first advance, not when the action is made, so a later step of
        // a sequence sets out from where the earlier ones left the node.
        if (!m_start)
            m_start = m_read(run.node);
        m_elapsed += seconds;
        if (m_elapsed + kTimeTolerance < m_duration) {
            m_apply(run.node, *m_start, m_elapsed / m_duration);
            return std::nullopt;
        }
        m_apply(run.node, *std::exchange(m_start, std::nullopt), 1.0f);
        // With 0.6 elapsed of 0.5, 0.1 is left over. The tolerance can end a tween slightly early;
        // the difference is then negative and counts as 0.
        return std::max(std::exchange(m_elapsed, 0) - m_duration, 0.0f);
    }

private:
    float m_duration;
    float m_elapsed = 0;
    Read m_read;
    Apply m_apply;
    std::optional<std::invoke_result_t<Read, const Node&>> m_start;
};

/// `apply` is given the node, what `read` found at the start, and the share of the time that has passed.
template <class Read, class Apply>
ActionPtr tween(float duration, Read read, Apply apply)
{
    return std::make_shared<Tween<Read, Apply>>(duration, std::move(read), std::move(apply));
}

/// For a change that does not depend on the node's state at the start.
template <class Apply>
ActionPtr tween(float duration, Apply apply)
{
    const auto readNothing = [](const Node&) { return 0; };
    return tween(duration, readNothing,
                 [apply = std::move(apply)](Node& node, int, float share) { apply(node, share); });
}

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : m_steps(std::move(steps)) {}

    Leftover advance(const Run& run, float seconds) override
    {
        // What one step leaves goes to the next in the same frame: after a step of 0.1, a frame of
        // 0.25 gives the next one 0.15. When a step has stopped the action, those after it do not
        // run.
        for (; m_current < m_steps.size(); ++m_current) {
            const Leftover leftover = m_steps[m_current]->advance(run, seconds);
            if (!leftover || run.stopped)
                return std::nullopt;
            seconds = *leftover;
        }
        m_current = 0;
        return seconds;
    }

private:
    std::vector<ActionPtr> m_steps;
    size_t m_current = 0;
};

/// Runs its round `times` times, or for ever without a count.
class Repeat final : public Action {
public:
    Repeat(ActionPtr round, std::optional<int> times) : m_round(std::move(round)), m_times(times) {}

    Leftover advance(const Run& run, float seconds) override
    {
        Leftover leftover = m_round->advance(run, seconds);
        // A round of 0.1 in a frame of 0.25 runs twice and enters a third time with 0.05. Without
        // the break below, a round that uses no time would keep `forever()` in this loop; with a
        // count of 3 it takes three frames.
        while (leftover && !run.stopped) {
            if (m_times && ++m_done >= *m_times) {
                m_done = 0;
                return leftover;
            }
            // A round that takes no time runs once a frame.
            if (*leftover >= seconds)
                break;
            seconds = *leftover;
            leftover = m_round->advance(run, seconds);
        }
        return std::nullopt;
    }

private:
    ActionPtr m_round;
    std::optional<int> m_times;
    int m_done = 0;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) : m_parts(std::move(parts)), m_ended(m_parts.size()) {}

    Leftover advance(const Run& run, float seconds) override
    {
        float leftover = seconds;
        for (size_t index = 0; index < m_parts.size() && !run.stopped; ++index) {
            // An ended part would start afresh if it were advanced again.
            if (m_ended[index])
                continue;
            const Leftover partLeftover = m_parts[index]->advance(run, seconds);
            m_ended[index] = partLeftover.has_value();
            // The longest part decides: in a frame of 0.5, parts of 0.1 and 0.3 leave 0.4 and 0.2,
            // and 0.2 is handed on. A part still running leaves 0.
            leftover = std::min(leftover, partLeftover.value_or(0));
        }
        if (std::find(m_ended.begin(), m_ended.end(), false) != m_ended.end())
            return std::nullopt;
        m_ended.flip();
        return leftover;
    }

private:
    std::vector<ActionPtr> m_parts;
    std::vector<bool> m_ended;
};

uint8_t opacityBetween(float from, float to, float share)
{
    return static_cast<uint8_t>(std::lround(std::lerp(from, to, share)));
}

} // namespace

ActionPtr delay(float seconds)
{
    return tween(seconds, [](Node&, float) {});
}

ActionPtr call(std::function<void()> function)
{
    return tween(0, [function = std::move(function)](Node&, float) { function(); });
}

ActionPtr removeSelf()
{
    return tween(0, [](Node& node, float) { node.removeFromParent(); });
}

ActionPtr moveTo(float seconds, Point position)
{
    return tween(seconds, std::mem_fn(&Node::position), [=](Node& node, Point start, float share) {
        node.setPosition(share < 1 ? lerp(start, position, share) : position);
    });
}

ActionPtr scaleTo(float seconds, float scale)
{
    const auto readScale = [](const Node& node) { return Point{node.scaleX(), node.scaleY()}; };
    return tween(seconds, readScale, [=](Node& node, Point start, float share) {
        node.setScaleX(std::lerp(start.x, scale, share));
        node.setScaleY(std::lerp(start.y, scale, share));
    });
}

ActionPtr rotateBy(float seconds, float degrees)
{
    return tween(seconds, std::mem_fn(&Node::rotation), [=](Node& node, float start, float share) {
        // Keeps the angle within one turn: 350 + 20 becomes 10, and an endless rotation does not
        // grow until a float loses its fine steps.
        node.setRotation(std::fmod(start + degrees * share, 360.0f));
    });
}

ActionPtr fadeTo(float seconds, uint8_t opacity)
{
    return tween(seconds, std::mem_fn(&Node::opacity), [=](Node& node, uint8_t start, float share) {
        node.setOpacity(opacityBetween(start, opacity, share));
    });
}

// Starts from 0 whatever the node's opacity is, where `fadeTo()` starts from the present one.
ActionPtr fadeIn(float seconds)
{
    return tween(seconds, [](Node& node, float share) { node.setOpacity(opacityBetween(0, kOpaque, share)); });
}

ActionPtr fadeOut(float seconds)
{
    return tween(seconds, [](Node& node, float share) { node.setOpacity(opacityBetween(kOpaque, 0, share)); });
}

ActionPtr blink(float seconds, int times)
{
    return tween(seconds, [times](Node& node, float share) {
        // Each blink hides the node in its first half and shows it in the second. At the end the
        // fraction is 0, which would leave it hidden, so a share of 1 is tested first.
        node.setVisible(share >= 1 || std::fmod(share * static_cast<float>(times), 1.0f) > 0.5f);
    });
}

ActionPtr animate(std::shared_ptr<const Animation> animation)
{
    if (!animation || animation->frames.empty())
        return delay(0);
    const auto count = static_cast<float>(animation->frames.size());
    const float duration = animation->delayPerFrame * count;
    return tween(duration, [count, animation = std::move(animation)](Node& node, float share) {
        // At a share of 1 the product is the count itself, one past the last frame, hence the
        // limit. Of 4 frames, a share of 0.6 gives 2.4 and so index 2, and 1 gives index 3.
        const SpriteFramePtr& frame = animation->frames[static_cast<size_t>(std::min(share * count, count - 1))];
        if (auto* sprite = dynamic_cast<Sprite*>(&node); sprite && sprite->frame() != frame)
            sprite->setFrame(frame);
    });
}

ActionPtr sequence(std::vector<ActionPtr> actions)
{
    return std::make_shared<Sequence>(std::move(actions));
}

ActionPtr together(std::vector<ActionPtr> actions)
{
    return std::make_shared<Together>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times)
{
    return std::make_shared<Repeat>(std::move(action), times);
}

// Does not end by itself, so a step placed after it in a sequence is not reached.
ActionPtr forever(ActionPtr action)
{
    return std::make_shared<Repeat>(std::move(action), std::nullopt);
}

} // namespace doraven::act
