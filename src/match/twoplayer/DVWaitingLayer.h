#pragma once

#include "match/twoplayer/QuittableLayer.h"

namespace doraven {

enum WaitingLayerKind : uint8_t {
    kWaitingForBowler,
    /// The other player is still reading the score card.
    kWaitingForUmpire,
    kInningsEnd,
    kOpponentPaused,
};

/// Tells the player of a two-player match what he is waiting for. Only the other player's pause offers to quit.
class DVWaitingLayer : public QuittableLayer {
public:
    DVWaitingLayer(WaitingLayerKind reason, MenuItem::Callback quit);

    const WaitingLayerKind kind;

protected:
    void onEnter() override;
};

} // namespace doraven
