#pragma once
// The base of a room model's level display: which seats (or stalls) the model has, read from the
// component's second child, and the model's part holder.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class RoomModelLvCol;

class RoomLevelBase : public engine::Component {
public:
    RoomLevelBase() { SetFrameHooks(false, false, false); }

    int _index = 0;
    std::vector<engine::Handle<engine::GameObject>> SitList;
    engine::Handle<RoomModelLvCol> _roomModelLvCol;

    RoomModelLvCol* roomModelLvCol() const { return _roomModelLvCol.get(); }

    virtual void OnInit(int index);
    virtual void UnlockRoom() { OnInit(_index); }
    virtual void UpdateRoom() = 0;
    virtual void UnlockSit() = 0;
    virtual std::vector<engine::Handle<engine::GameObject>>& GetSitTrans() { return SitList; }
};
