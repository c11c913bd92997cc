/*
 * Rebuilds SitList from the second child's children, in child order, so repeated OnInit calls add
 * no duplicates.
 */
#include "mall/rooms/RoomLevelBase.h"

#include "mall/layout/LayoutMiss.h"

void RoomLevelBase::OnInit(int index) {
    SitList.clear();
    _index = index;
    if (engine::Transform* seats = LayoutMiss::ChildAt(transform(), 1))
        for (size_t i = 0; i < seats->childCount(); ++i) SitList.emplace_back(seats->GetChild(i)->gameObject());
}
