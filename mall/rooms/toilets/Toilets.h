#pragma once
// One side of the mall's toilets block (side 0 the men's, side 1 the women's; both share the
// mall's one toilets record): its build sign, its cleaners (side 0 owns them), the use of a
// stall or urinal with its income, and the dispatch of a cleaner to a stall left wet.
#include <memory>
#include <utility>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"
#include "mall/rooms/RoomBase.h"

class Ai_Move;
class ToiletsLevelCol;
class ToiletsPath;
class WaitOpen;
namespace Vantor {
class ToiletSave;
}

class Toilets : public RoomBase {
public:
    // Wet stalls waiting for a free cleaner: the stall for the men's side, stall + 4 for the women's.
    std::vector<int> CleanUpList;
    std::shared_ptr<Vantor::ToiletSave> _toiletSave;
    std::vector<int> aiSales;  // the cleaners' staff numbers (side 0 only)
    // Each cleaner's carried trolley -> the parked trolley of the scene that stands in for it
    // while the cleaner mops.
    std::vector<std::pair<engine::Handle<engine::Transform>, engine::Handle<engine::Transform>>> sweepCarDic;
    // Uses and their income since the scene began (shown by the console's map).
    int uses = 0;
    engine::BigInteger takings;

    // The record, fetched on first use while unset.
    Vantor::ToiletSave* toiletSave();
    ToiletsLevelCol* toiletsLevelCol() const;
    ToiletsPath* roomPath() const;
    // The parked twin of a carried trolley (null when it has none).
    engine::Transform* ParkedCart(engine::Transform* carried) const;

    using RoomBase::UpdateRoomLevel;
    void Init(RoomState _state, int _index) override;
    void SetState(RoomState _state) override;
    void UnlockRoom() override;
    void UnlockSit() override;
    void CheckQueueLine(Ai_Move* ai) override;
    virtual void UnlockWorker();

    void UpdateRoomLevel(int index);
    void AiReturnToClass(Ai_Move* ai);
    // The customer reached its place: the door closes and the use runs.
    void BeginCd(Ai_Move* ai);
    void CloseDoor(Ai_Move* ai);
    void OpenDoor(Ai_Move* ai);
    // The use is over: the customer leaves and pays.
    void EndofCD_shop(Ai_Move* ai);
    // `ai` left its stall wet: a cleaner is asked (side 0 owns the cleaners).
    void CleanUp(Ai_Move* ai);

    static void Register();

private:
    // The in-use effect of the customer's place, shown or hidden.
    void ShowInUse(Ai_Move* ai, bool on);
};
