#pragma once
// The resource names the mall loads (its layouts, signs, markers, figures and effects), declared
// to the resource catalog that `--validate` checks.
namespace Vantor {
void DeclareMallResources();
}
