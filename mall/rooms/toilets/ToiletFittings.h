#pragma once
// The toilets' fittings that follow their upgrades, held alike by the toilets' own level display
// and by the room model's close-up of them: per-stall props by variant, the single fittings'
// variants, the urinal styles, and which upgrade item each group follows.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct ToiletFittings {
    // [stall][variant][prop]; shadows leave their place empty.
    std::vector<std::vector<std::vector<engine::Handle<engine::Transform>>>> sitProbArr;
    std::vector<engine::Handle<engine::GameObject>> prob2, prob4, prob5, prob7;
    // [style][urinal]
    std::vector<std::vector<engine::Handle<engine::GameObject>>> men_bianChi;
    std::array<int, 10> probIndex{0, -1, 1, -1, -1, 2, -1, 3, 4, 5};
    std::array<int, 6> probIndex2{0, 2, 5, 7, 8, 9};

    // Reads one stall's props: its first three children are the variants, each holding the
    // props in order.
    void AddStall(engine::Transform* stall) {
        std::vector<std::vector<engine::Handle<engine::Transform>>> groups;
        for (size_t j = 0; j < 3 && j < stall->childCount(); ++j) {
            std::vector<engine::Handle<engine::Transform>> props;
            engine::Transform* g = stall->GetChild(j);
            for (size_t t = 0; t < g->childCount(); ++t) {
                engine::Transform* p = g->GetChild(t);
                // Shadows are not props: their places stay empty.
                props.emplace_back(p->gameObject()->name().find("shadow") == std::string::npos ? p : nullptr);
            }
            groups.push_back(std::move(props));
        }
        sitProbArr.push_back(std::move(groups));
    }

    // Upgrade item `index` at level `level(index)`: items 1, 3, 4 and 6 show the variant of their
    // level; any other refreshes every stall's own props.
    void ShowFittings(int index, const std::function<int(int)>& level) {
        std::vector<engine::Handle<engine::GameObject>>* arr = nullptr;
        switch (index) {
            case 1: arr = &prob2; break;
            case 3: arr = &prob4; break;
            case 4: arr = &prob5; break;
            case 6: arr = &prob7; break;
            default: ShowStallFittings(level); return;
        }
        const int lv = level(index);
        for (size_t v = 0; v < arr->size(); ++v)
            if (engine::GameObject* g = (*arr)[v].get()) g->SetActive(lv == static_cast<int>(v) + 1);
    }
    void ShowStallFittings(const std::function<int(int)>& level) {
        for (auto& stall : sitProbArr)
            for (size_t j = 0; j < stall.size(); ++j)
                for (size_t t = 0; t < stall[j].size() && t < probIndex2.size(); ++t)
                    if (engine::Transform* p = stall[j][t].get())
                        p->gameObject()->SetActive(level(probIndex2[t]) == static_cast<int>(j) + 1);
    }
};
