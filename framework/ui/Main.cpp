/*
 * Passes the position on with w as 0, once both references are set.
 */
#include "framework/ui/Main.h"

void Main::Update() {
    if (!mat || !m_targetObj) return;
    engine::Vector3 p = m_targetObj->position();
    mat->SetVector(kProperty, {p.x, p.y, p.z, 0});
}
