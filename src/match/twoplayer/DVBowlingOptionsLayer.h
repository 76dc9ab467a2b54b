#pragma once

#include "core/GameTypes.h"
#include "match/twoplayer/QuittableLayer.h"

namespace doraven {

/// The nine deliveries from which the bowling player chooses one. His choice then stays marked, and every button dead.
class DVBowlingOptionsLayer : public QuittableLayer {
public:
    using Choice = std::function<void(int deliveryCode)>;

    DVBowlingOptionsLayer(BowlerType style, Hand batHand, Choice choose, MenuItem::Callback quit);

protected:
    void onEnter() override;

private:
    void addHint();
    void addBowlingOptions();
    MenuItemPtr makeOption(int code, Point at);
    void optionPressed(int code, Point at);

    BowlerType m_style;
    Hand m_batHand;
    Choice m_choose;
};

} // namespace doraven
