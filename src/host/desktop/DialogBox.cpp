/*
 * Builds a dialog from scene nodes and code-painted plates, then animates it and finds the button
 * that a touch means. The veil is the root, the panel its child and the buttons children of the
 * panel, so one scale on the panel fits everything to the window and one visit to the veil draws
 * it all. Sizes are in layout units, with y growing upwards, until that scale is applied.
 */
#include "host/desktop/DialogBox.h"

#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace doraven {
namespace {

constexpr const char* kFont = "Roboto-Bold.ttf";

/// The box is laid out for a window of this height, and scaled to the real one.
constexpr float kLayoutHeight = 600;
constexpr float kPanelWidth = 580;
constexpr float kMargin = 34;
constexpr float kGap = 20;
constexpr float kTitleSize = 32;
constexpr float kTextSize = 24;
constexpr Size kButtonSize{200, 56};
/// The rest of a longer text would not fit any window.
constexpr size_t kLongestText = 700;
constexpr float kLargestShareOfWindow = 0.94f;

constexpr float kEntranceSeconds = 0.12f;
constexpr float kEntranceScale = 0.92f;
// Out of 255, so the game stays visible behind the box.
constexpr float kVeilOpacity = 170;

constexpr Colour kInk{7, 14, 40};
constexpr Colour kGold{255, 194, 51};
constexpr Colour kChalk{247, 247, 242};
constexpr Colour kPressedShade{190, 190, 190};

/// A rounded box whose colour runs from its top to its bottom, within a rim.
struct Plate {
    Colour top;
    Colour bottom;
    Colour rim;
    float radius;
};

constexpr float kRimWidth = 2;
constexpr Plate kPanelPlate{{34, 57, 127}, {13, 27, 68}, {96, 124, 200}, 20};
constexpr Plate kOkPlate{kGold, {242, 138, 22}, {255, 224, 140}, 12};
constexpr Plate kCancelPlate{{58, 84, 160}, {34, 57, 127}, {96, 124, 200}, 12};

/// How far inside the plate's edge a point lies; negative outside.
float depthAt(Point point, Size size, float radius)
{
    // `x` and `y` tell how far the point lies beyond a core rectangle that is smaller than the
    // plate by the radius on each side; they are negative within it.
    const float x = std::abs(point.x - size.width / 2) - (size.width / 2 - radius);
    const float y = std::abs(point.y - size.height / 2) - (size.height / 2 - radius);
    // Beyond the core in both directions the distance is measured round the corner's arc;
    // elsewhere it is the distance to the nearest straight edge. For a 200 by 56 plate of radius
    // 12, the centre has x = -88 and y = -16, which gives 12 + 16 = 28. The corner (0, 0) has 12
    // and 12, which gives 12 - 16.97, about -5, so it is outside.
    return radius - std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) - std::min(std::max(x, y), 0.0f);
}

Colour mix(Colour from, Colour to, float share)
{
    const auto channel = [&](uint8_t Colour::*part) {
        return static_cast<uint8_t>(std::lround(std::lerp(from.*part, to.*part, std::clamp(share, 0.0f, 1.0f))));
    };
    return {channel(&Colour::red), channel(&Colour::green), channel(&Colour::blue)};
}

Image paint(const Plate& plate, Size size)
{
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    auto pixel = image.pixels.begin();
    for (int row = 0; row < image.height; ++row) {
        const Colour face = mix(plate.top, plate.bottom, static_cast<float>(row) / size.height);
        for (int column = 0; column < image.width; ++column) {
            const Point centre{static_cast<float>(column) + 0.5f, static_cast<float>(row) + 0.5f};
            // The outermost pixels stay clear, which keeps the edge smooth at any scale.
            const float depth = depthAt(centre, size, plate.radius) - 0.5f;
            // Along a straight edge the first pixel's centre lies 0.5 inside, so its depth is 0
            // and it is clear; the next has depth 1 and is opaque.
            const auto opacity = static_cast<uint8_t>(std::clamp(depth, 0.0f, 1.0f) * kOpaque);
            // Up to a depth of 2 the colour is the rim's, from 3 on it is the face's, and between
            // them it blends, as `mix` clamps the share. `copy` returns the place after the
            // written bytes, which carries `pixel` through the image.
            pixel = std::ranges::copy(premultiply(mix(plate.rim, face, depth - kRimWidth), opacity), pixel).out;
        }
    }
    return image;
}

SpritePtr makePlate(const Plate& plate, Size size)
{
    // Captures by value, so the loader still works if the texture calls it after this function has
    // returned.
    const Texture::Loader loader = [plate, size] { return paint(plate, size); };
    return create<Sprite>(
        wholeFrame(std::make_shared<Texture>(static_cast<int>(size.width), static_cast<int>(size.height), loader)));
}

LabelPtr makeText(std::string_view text, float size, Colour colour, float width)
{
    auto label = create<Label>(text.substr(0, kLongestText), TextStyle{.font = kFont, .size = size, .box = {width, 0}});
    label->setColour(colour);
    return label;
}

SpritePtr makeFace(const std::string& caption, Answer answer)
{
    const bool isOk = answer == Answer::ok;
    SpritePtr face = makePlate(isOk ? kOkPlate : kCancelPlate, kButtonSize);
    face->addChild(makeText(caption, kTextSize, isOk ? kInk : kChalk, 0), {.at = kButtonSize.centre()});
    return face;
}

/// The title and the text, with room for the buttons below them.
SpritePtr makePanel(const Dialog& dialog)
{
    const LabelPtr title = makeText(dialog.title, kTitleSize, kGold, kPanelWidth - 2 * kMargin);
    const LabelPtr text = makeText(dialog.text, kTextSize, kChalk, kPanelWidth - 2 * kMargin);
    // Heights are added from the bottom up. With a text 60 high and a title 38 high, the text
    // starts at 34 + 56 + 34 = 124, the title at 124 + 60 + 20 = 204, and the panel is 204 + 38 +
    // 34 - 10 = 266 high.
    const float textBottom = kMargin + kButtonSize.height + kMargin;
    const float titleBottom = textBottom + text->contentSize().height + kGap;
    // Rounded up because `paint` cuts sizes to whole pixels, and image and plate should agree.
    const float height = std::ceil(titleBottom + title->contentSize().height + kMargin - kGap / 2);

    SpritePtr panel = makePlate(kPanelPlate, {kPanelWidth, height});
    panel->addChild(title, {.at = Point{kPanelWidth / 2, titleBottom}, .anchor = anchor::kBottom});
    panel->addChild(text, {.at = Point{kPanelWidth / 2, textBottom}, .anchor = anchor::kBottom});
    return panel;
}

} // namespace

DialogBox::DialogBox(const Dialog& dialog) : m_veil(create<ColourLayer>(kInk)), m_panel(makePanel(dialog))
{
    const Size window = windowSize();
    // The smaller factor wins. In a window 900 high, a panel of 300 is scaled by 900 / 600 = 1.5,
    // while one of 800 is held to 0.94 * 900 / 800, about 1.06, and fills 94% of the height.
    m_fullScale = window.height * std::min(1 / kLayoutHeight, kLargestShareOfWindow / m_panel->contentSize().height);
    m_veil->addChild(m_panel, {.at = window.centre()});
    addButtons(dialog);
    // Sets the opacity and scale at which the entrance starts, so the box is never drawn at full
    // size first.
    update(0);
}

void DialogBox::addButtons(const Dialog& dialog)
{
    // Without a cancel label there is only the OK button. The vector must not grow after this
    // method, since `m_pressed` points into it.
    if (!dialog.cancelLabel.empty())
        m_buttons.push_back({Answer::cancel, makeFace(dialog.cancelLabel, Answer::cancel)});
    m_buttons.push_back({Answer::ok, makeFace(dialog.okLabel, Answer::ok)});

    const float step = kButtonSize.width + kGap;
    // Centres the row: two buttons stand at (580 - 220) / 2 = 180 and at 400, a single one at 290.
    Point place{(kPanelWidth - step * static_cast<float>(m_buttons.size() - 1)) / 2, kMargin};
    for (const Button& button : m_buttons) {
        m_panel->addChild(button.face, {.at = place, .anchor = anchor::kBottom});
        place.x += step;
    }
}

const DialogBox::Button* DialogBox::buttonAt(Point point) const
{
    const auto found = std::ranges::find_if(m_buttons, [&](const Button& button) {
        // The point is taken into the button's own space, so the hit area follows the panel's
        // scale even during the entrance.
        return button.face->contentBox().contains(button.face->convertToNodeSpace(point));
    });
    return found == m_buttons.end() ? nullptr : &*found;
}

std::optional<Answer> DialogBox::touch(TouchPhase phase, Point point)
{
    if (phase == TouchPhase::began)
        m_pressed = buttonAt(point);
    // A touch that began beside the buttons does nothing, even if it slides onto one.
    if (!m_pressed)
        return std::nullopt;

    const Button& button = *m_pressed;
    // Has to be worked out before `m_pressed` is cleared below; the reference above keeps the
    // button at hand after that.
    const bool isOver = buttonAt(point) == m_pressed;
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled)
        m_pressed = nullptr;
    // Sliding off the button removes the shade and sliding back restores it. A cancelled touch
    // clears it without an answer.
    button.face->setColour(m_pressed && isOver ? kPressedShade : kWhite);
    return phase == TouchPhase::ended && isOver ? std::optional(button.answer) : std::nullopt;
}

void DialogBox::update(float seconds)
{
    m_age = std::min(m_age + seconds, kEntranceSeconds);
    const float share = m_age / kEntranceSeconds;
    m_veil->setOpacity(static_cast<uint8_t>(kVeilOpacity * share));
    // The scale rises fast and settles gently: halfway, 0.5 * 1.5 = 0.75 puts it at 0.98 of full
    // size, while the veil grows evenly and is at 85.
    m_panel->setScale(m_fullScale * std::lerp(kEntranceScale, 1.0f, share * (2 - share)));
}

void DialogBox::compose(DrawList& list) const
{
    m_veil->visit(list, {});
}

} // namespace doraven
