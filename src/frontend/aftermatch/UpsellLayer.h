#pragma once

#include "engine/data/Value.h"
#include "layout/MenuLayer.h"

#include <string>

namespace doraven {

/// The card after a match, on which the coach says something about a picture. A promotion has two buttons; a card of
/// any other type closes at a tap anywhere.
class UpsellLayer : public MenuLayer {
public:
    /// `card` is the entry of PGUpsellData.plist under `key`.
    UpsellLayer(std::string key, Value card);

protected:
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(const Touch& /*touch*/) override { return true; }
    void ccTouchEnded(const Touch& touch) override;

private:
    bool isPromotion() const;
    /// A card gives a whole address, or a path below the maker's page of games.
    std::string getLink() const;
    void logShown() const;
    void addButtons();

    void buttonCallback() const;
    void cancelCallback();
    void removeLayer();

    std::string m_key;
    Value m_card;
};

} // namespace doraven
