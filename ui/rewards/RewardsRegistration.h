#pragma once
// The reward and boost screens' panel types (with the widgets each reads) and their seams.
namespace UiRewards {
void Register();
}
