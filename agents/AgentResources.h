#pragma once
// The resource names the agents load (customers' built-in models, cars, staff shells and
// figures, effects), declared to the resource catalog that `--validate` checks.
namespace Vantor {
void DeclareAgentResources();
}
