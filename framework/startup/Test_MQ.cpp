/*
 * Polls for the A key each frame; a press starts a 0.8 s tween, and its completion callback
 * switches the active flags.
 */
#include "framework/startup/Test_MQ.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/world/Input.h"

void Test_MQ::Update() {
    if (!engine::Input::GetKeyDown("a")) return;
    if (!obj1 || !obj2) return;
    // The component may be destroyed before the tween ends, so the callback tests a handle.
    engine::Handle<Test_MQ> self(this);
    engine::tween::DOMove(obj1.get(), obj2->position(), 0.8f)->OnComplete([self] {
        if (!self) return;
        if (self->obj1) self->obj1->gameObject()->SetActive(false);
        if (self->obj2) self->obj2->gameObject()->SetActive(false);
        if (self->obj3) self->obj3->gameObject()->SetActive(true);
    });
}
