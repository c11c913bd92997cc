#pragma once
// Finds or creates the UI root ("ModulesAssets/UIRoot" from the built-in resources) and starts
// the panel manager. Called once by the start-up sequence.
class UIMgrLoader {
public:
    static void Init();
    // Registers the UI component types the root and panel templates name (idempotent); also
    // the grey shader and the UI driver's button-look reader.
    static void RegisterUiTypes();
};
