#pragma once

#include "layout/MenuLayer.h"

namespace doraven {

/// After some matches the game asks the player for a favour, and pays power overs for it. Either answer leads on to
/// `MenuStates::returnScreen`. Each prompt notes that it was shown, so that the prompts take turns and stop in the end.
class PromptLayer : public MenuLayer {
protected:
    /// The background, the title and the empty panel.
    void addFrame();

    NodePtr panel;
};

/// Asks for a rating in the store.
class DVRatingLayer : public PromptLayer {
private:
    void addLayerAssets() override;
    void addPlea();
    void addAnswers();
};

enum kBonusLayerType { kBonusLike, kBonusFollow };

/// Asks the player to like or to follow the maker's page.
class DVBonusLayer : public PromptLayer {
public:
    explicit DVBonusLayer(kBonusLayerType type) : bonusType(type) {}

private:
    void addLayerAssets() override;
    void addAnswers();
    void addSocialButton();
    void okPressed() const;

    kBonusLayerType bonusType;
};

} // namespace doraven
