#pragma once
// The resource names the screens load (atlas sprites by table names, portraits, pooled pieces),
// declared to the resource catalog that `--validate` checks.
namespace Vantor {
void DeclareUiResources();
}
