#pragma once
// What the battle screens share: the saved battle record, the chance rules, the
// offline reward's cap and amounts, and a few widget helpers.
#include <functional>
#include <memory>
#include <string>

#include "engine/BigInteger.h"
#include "ui/PanelHelpers.h"

namespace engine {
class GameObject;
class Component;
namespace ui {
class Text;
class Button;
}
}  // namespace engine
class BattleData;
enum class MusicEffType : int;

namespace battle {

constexpr int kMaxChances = 5;
constexpr int kRefillGems = 10;

// The player's battle record; null before a save is loaded.
BattleData* Data();
bool HasAdministrator();
bool HasAdsFree();
// Seconds per chance (at least 60, so bad data divides by nothing).
int ChancePeriod();

// Spends one chance (budget − one period, not below 0; the count follows).
void ReduceJoinCount();
// The refill: a full budget's worth added, the count capped at five; the main screen refreshes.
void AddBattleChances();
// Seconds until the next chance, from the budget and the count. A count that disagrees with the
// budget is recomputed from the budget (logged "错误修正"), never wiped. -1: nothing to count
// (the budget is full).
int JoinCountdownSeconds();
// "<color=#29BE52>3</color>/5" and the like.
std::string JoinCountText(int chances);

// The offline reward: the cap (2 h, or 10 h with the administrator), the time counted, and the
// amount min(time, cap) × rate ÷ 60 rounded half to even.
float OfflineCap();
int OfflineSeconds();
int OfflineAmount(float ratePerMinute);

// Pays `amount` of reward kind `id` (1 gold, 2 gold bricks, 3 gems; 0 nothing), with the effect.
void Grant(int id, const engine::BigInteger& amount);

// The screens' sounds, visibility and texts: the shared panel helpers.
using PanelUi::Active;
using PanelUi::SetText;
using PanelUi::Sound;
std::string Lang(int group, int line);
// A button's click plays the return sound, then runs fn.
void OnClick(engine::ui::Button* button, std::function<void()> fn);
// The current mall's music again ("BG" + chapter - 1).
void PlayMallMusic();

}  // namespace battle
