/*
 * Recolours text vertices, six to a character, and can add a shadow by doubling the mesh, working
 * in a pooled list.
 */
#include "framework/ui/TextFade.h"

using engine::ui::ListPool;
using engine::ui::UIVertex;

void TextFade::ModifyMesh(std::vector<UIVertex>& vertices) {
    std::vector<UIVertex> list = ListPool<UIVertex>::Get();
    list.assign(vertices.begin(), vertices.end());
    for (size_t i = 0; i + 5 < list.size(); i += 6) {
        list[i].color = list[i + 1].color = list[i + 5].color = topColor;
        list[i + 2].color = list[i + 3].color = list[i + 4].color = bottomColor;
    }
    if (useEffect) {
        const size_t n = list.size();
        engine::ui::Color32 shadow = engine::ui::Color32::From(effectColor);
        // The untouched copy goes to the end and the original is moved and tinted, so shadows come
        // first and the text draws over them. Six vertices become twelve.
        for (size_t i = 0; i < n; ++i) {
            list.push_back(list[i]);
            list[i].position.x += effectDistance.x;
            list[i].position.y += effectDistance.y;
            list[i].color = shadow;
        }
    }
    vertices.assign(list.begin(), list.end());
    ListPool<UIVertex>::Release(std::move(list));
}
