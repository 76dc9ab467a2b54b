#pragma once

#include "engine/text/Label.h"
#include "layout/MenuLayer.h"

#include <vector>

namespace doraven {

/// A column of text behind the info screen. It opens at its top and a finger scrolls it.
class TextScreen : public MenuLayer {
protected:
    /// From the top down.
    virtual std::vector<LabelPtr> makeTexts() const = 0;

    void onEnter() override { addAssets(); }
    void keyBackClicked() override { backButtonPressed(); }

private:
    void addAssets();
    static void backButtonPressed();
};

class DVCreditScreen : public TextScreen {
protected:
    std::vector<LabelPtr> makeTexts() const override;
};

class DVDisclaimerScreen : public TextScreen {
protected:
    std::vector<LabelPtr> makeTexts() const override;
};

} // namespace doraven
