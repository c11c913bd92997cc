#pragma once
// The paced run of a selling fight: the start banner, then each fighting manager in team order
// slides in, shows his details, sells (one hit) and hands over, until the goods are sold out or
// nobody has power left. Every wait is its length divided by the speed (1 or 2) at the moment the
// wait begins. It moves only when advanced, so a fight behind a notice stands still, and once
// stopped it never ends on its own.
#include "battle/SellingFight.h"

namespace battle {

class FightSequence {
public:
    // What the screen shows at each step.
    struct View {
        virtual ~View() = default;
        virtual void ShowBanner(bool show) = 0;
        // The manager of `slot` comes in: at once for the first, else sliding for `seconds`.
        virtual void EnterFighter(int slot, bool first, float seconds) = 0;
        virtual void ShowFighterInfo(int slot) = 0;
        // He starts selling; the length of his selling animation.
        virtual float SellSeconds(int slot) = 0;
        virtual void OnHit(const HitResult& hit) = 0;
        virtual void EndTurn(int slot) = 0;
        virtual void OnEnd(bool won) = 0;
    };

    static constexpr float kBannerSeconds = 1.0f;
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr float kInfoSeconds = 0.7f;

    void Start(SellingFight& fight, View& view);
    // Game time passes (nothing happens once stopped or ended).
    void Advance(float seconds);
    // Stops for good without an end.
    void Stop();
    bool Running() const { return state_ != State::Idle; }

    int speed = 1;

private:
    enum class State { Idle, Banner, Turn, Slide, Info, Sell };
    void Wait(float seconds, State next);
    void Step();
    void End();

    SellingFight* fight_ = nullptr;
    View* view_ = nullptr;
    State state_ = State::Idle;
    double pending_ = 0;
    int slot_ = 0;
    bool first_ = true;
    bool keepsPower_ = false;
};

}  // namespace battle
