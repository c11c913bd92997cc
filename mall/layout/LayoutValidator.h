#pragma once
// Checks the malls' layouts before a run: for each chapter it reads the scene "Chapter_N" and
// the templates the set-up instantiates, and checks every name, child index and minimum count
// the code reads, that every route is walkable end to end and joins the legs before and after
// it, that the escalators cross their riders' floor test, that every room a customer walks to
// stands on a floor the routes reach, and the fixed positions. It also checks that every scene,
// bundle and built-in resource the start-up and the loading screen read exists and parses.
// Each finding reads "Chapter_N/path/to/node: message".
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LayoutIssue {
    std::string where;    // "Chapter_1/AiPath_1/in_ShopRoom_Path"
    std::string message;
    std::string Text() const { return where + ": " + message; }
};

class LayoutValidator {
public:
    // Where the files come from: scenes by name, templates by name (the text of the template
    // file). Tests feed broken copies through these.
    struct Sources {
        std::function<std::optional<std::string>(const std::string& scene)> scene;
        std::function<std::optional<std::string>(const std::string& templ)> templ;
        // The most customers shop `shopId` of `chapter` admits (its largest visitor capacity);
        // none: not checked.
        std::function<std::optional<int>(int chapter, int shopId)> maxVisitors;
        // The figures of the shop managers (the Worker rows' model names); none: not checked.
        std::function<std::vector<std::string>()> managerModels;
    };
    static Sources FromDataFolder(const std::string& dataDir);

    // One mall's scene and templates (chapter 1 or 2).
    static std::vector<LayoutIssue> ValidateChapter(int chapter, const Sources& sources);
    // The scenes, bundles and built-in resources the start-up and the loading screen read.
    static std::vector<LayoutIssue> ValidateStartup(const std::string& dataDir);
    // The agents' built-in templates (customer shell, bubble, models, catalogue, pieces).
    static std::vector<LayoutIssue> ValidateAgents(const std::string& dataDir);
    // Both malls, the agents and the start-up files of a built data folder. The component types must be
    // registered (the files are also checked as the scene loader reads them).
    static std::vector<LayoutIssue> ValidateDataFolder(const std::string& dataDir);
};
