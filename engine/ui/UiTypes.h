#pragma once
// Registers the UI toolkit's components and their file fields, so scene and template files can
// name them ("Canvas", "CanvasScaler", "Image", ...). Idempotent; call before loading UI files.
namespace engine::ui {
void RegisterUiComponentTypes();
}
