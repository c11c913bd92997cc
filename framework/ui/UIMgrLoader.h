#pragma once
// Finds or creates the UI root ("ModulesAssets/UIRoot" from the built-in resources) and starts
// the panel manager. Called once by the start-up sequence; the UI component types the root
// names are registered by the framework's registration (framework/FrameworkRegistration.h).
class UIMgrLoader {
public:
    static void Init();
};
