/*
 * A state machine paced by one time balance: Advance takes the passed time off pending_, and Step
 * runs for as long as nothing is left to wait. Steps call the view and pick the next state, so one
 * long frame can run through several. Start keeps plain pointers, so the fight and the view must
 * outlive the run.
 */
#include "battle/FightSequence.h"

#include "engine/Log.h"

namespace battle {

void FightSequence::Start(SellingFight& fight, View& view) {
    fight_ = &fight;
    view_ = &view;
    slot_ = 0;
    first_ = true;
    pending_ = 0;
    view_->ShowBanner(true);
    Wait(kBannerSeconds, State::Banner);
}

void FightSequence::Stop() {
    state_ = State::Idle;
    pending_ = 0;
}

void FightSequence::Wait(float seconds, State next) {
    state_ = next;
    // Added, not assigned, so a late frame's overshoot shortens the next wait: at -0.1, the 0.7 of
    // Info at speed 2 leaves 0.25.
    pending_ += seconds / static_cast<float>(speed < 1 ? 1 : speed);
}

void FightSequence::Advance(float seconds) {
    if (state_ == State::Idle) return;
    pending_ -= seconds;
    // Each step either waits or moves to a later step; a fight has at most a few dozen steps.
    for (int guard = 0; guard < 1000 && state_ != State::Idle && pending_ <= 0; ++guard) Step();
}

void FightSequence::Step() {
    switch (state_) {
        case State::Idle: return;
        case State::Banner:
            view_->ShowBanner(false);
            state_ = State::Turn;
            return;
        case State::Turn: {
            if (fight_->AllSold()) return End();
            slot_ = fight_->NextFighter(slot_);
            if (slot_ < 0) return End();
            const bool first = first_;
            first_ = false;
            const float slide = kSlideSeconds / static_cast<float>(speed < 1 ? 1 : speed);
            view_->EnterFighter(slot_, first, first ? 0.0f : slide);
            if (first) state_ = State::Slide;  // no slide: the details come at once
            else Wait(kSlideSeconds, State::Slide);
            return;
        }
        case State::Slide:
            view_->ShowFighterInfo(slot_);
            Wait(kInfoSeconds, State::Info);
            return;
        case State::Info: {
            const float sell = view_->SellSeconds(slot_);
            HitResult h = fight_->DoHit(slot_);
            keepsPower_ = h.keepsPower;
            view_->OnHit(h);
            if (state_ == State::Idle) return;  // the screen stopped the fight
            Wait(sell, State::Sell);
            return;
        }
        case State::Sell:
            view_->EndTurn(slot_);
            if (fight_->AllSold()) return End();
            // NextFighter begins at slot_ itself and ignores power, so a spent manager must be
            // stepped past or he would be picked again.
            if (!keepsPower_) slot_ += 1;
            state_ = State::Turn;
            return;
    }
}

void FightSequence::End() {
    const bool won = fight_->AllSold();
    // Idle comes before OnEnd, so a Start called from there is not overwritten.
    state_ = State::Idle;
    if (won) engine::Log::Info("挑战成功");
    view_->OnEnd(won);
}

}  // namespace battle
