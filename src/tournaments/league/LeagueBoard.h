#pragma once

#include "engine/ui/Menu.h"
#include "tournaments/league/BoardPlan.h"

namespace doraven {

/// A league's scoreboard with its two keys, before anything of the stage is written on it.
class LeagueBoard : public Layer {
public:
    static constexpr int kZText = 5;

    struct Keys {
        MenuItem::Callback quit;
        MenuItem::Callback play;
        const char* playCaption;
    };

    /// The node that carries the texts, and their places on it.
    virtual Node& slate() = 0;
    virtual BoardPlan plan() const = 0;

    virtual void disableKeys() = 0;
};

/// One picture, whose keys are painted on it and act as soon as they are touched.
class IPLBoard : public LeagueBoard {
public:
    /// The display's stripes lie over the texts, except to let the champions' shine.
    IPLBoard(Keys keys, bool forChampions);

    Node& slate() override { return *this; }
    BoardPlan plan() const override { return iplBoardPlan(); }
    void disableKeys() override { setTouchEnabled(false); }

protected:
    void ccTouchesBegan(const Touch& touch) override;

private:
    void addStripes(int z);

    Keys m_keys;
    Rect m_quitArea;
    Rect m_playArea;
};

/// A score box under the logo, with the trophy between two buttons.
class DODBoard : public LeagueBoard {
public:
    explicit DODBoard(const Keys& keys);

    Node& slate() override { return *m_box; }
    BoardPlan plan() const override { return dodBoardPlan(m_box->contentSize()); }
    void disableKeys() override;

private:
    void addKey(const char* image, const char* caption, const Placement& place, MenuItem::Callback callback);

    NodePtr m_box;
    std::shared_ptr<Menu> m_menu;
};

} // namespace doraven
