/*
 * Turns the program's arguments into a filled CommandLine, or into nullopt with one line of error
 * text. ParseCommandLine walks the arguments once from left to right: flags set a bool, and
 * options that need a value take the next argument through a local helper that also moves the
 * index on. The first bad argument ends the walk, and a repeated option keeps its last value. The
 * help text and the option names compared in the parser are separate lists, so a new option has to
 * be added to both.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

const char* UsageText() {
    return "usage: idlemall [options]\n"
           "  --save-dir DIR   folder of the saves (default $XDG_DATA_HOME/idlemall or ~/.local/share/idlemall)\n"
           "  --data-dir DIR   folder of the built game data (default: data beside the executable)\n"
           "  --seed N         seed of the game's random source\n"
           "  --minutes N      play N minutes of game time unattended, then save and exit\n"
           "  --script FILE    run play-console commands from FILE, one per line\n"
           "  --scene NAME     open the scene NAME directly (\"Claw\": the claw machine)\n"
           "  --release        logging off\n"
           "  --no-analytics   write no analytics file (analytics.jsonl) in the save folder\n"
           "  --debug          the settings' debug mode (game time follows the device clock, debug limits,\n"
           "                   the debug console: show LogPanel, or four touches)\n"
           "  --awake          play as a player who keeps touching the screen: the idle watch never\n"
           "                   slows the game to the hang-up screen (for unattended runs of a busy mall)\n"
           "  --clock-offset S move the game's wall clock S seconds (negative: back) from the device's, as a\n"
           "                   player who changed the clock while the game was closed\n"
           "  --headless       play in the console even when a display is available (without it, a run\n"
           "                   from a terminal opens a window and the console reads commands beside it)\n"
           "  --window         open the window even when the input is not a terminal (piped commands)\n"
           "  --validate       check every table sheet and language file of the data, then exit\n"
           "  --help           this text\n";
}

// `args` must not hold the program's own name, since the first element is already read as an
// option. `error` is written only on failure and is not cleared on success, so test the returned
// optional and not the string.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine cl;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Fetches the value of the option at `i`, or sets `error` and returns null when the
        // argument is absent or empty. A leading dash is accepted, which `--clock-offset -3600`
        // relies on. The pointer points into `args`.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs " + what;
                return nullptr;
            }
            // `i` is captured by reference, so the value is used up here. With {"--seed", "7",
            // "--debug"} `i` goes from 0 to 1, "7" is returned, and the loop goes on at 2.
            return &args[++i];
        };
        if (a == "--help" || a == "-h") {
            // Parsing goes on after the help flag, so a bad argument further along still gives an
            // error instead of the help.
            cl.help = true;
        } else if (a == "--release") {
            cl.release = true;
        } else if (a == "--debug") {
            cl.debug = true;
        } else if (a == "--no-analytics") {
            cl.noAnalytics = true;
        } else if (a == "--scene") {
            auto v = value("a scene name");
            if (!v) return std::nullopt;
            // A plain name: it becomes a file name under the data folder.
            static const char* kNameChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";
            // Neither '.' nor '/' is in the set, so a name such as "../Claw" is refused.
            if (v->find_first_not_of(kNameChars) != std::string::npos) {
                error = "--scene needs a scene name of letters, digits, '_' and '-', not '" + *v + "'";
                return std::nullopt;
            }
            cl.scene = *v;
        } else if (a == "--window") {
            cl.window = true;
        } else if (a == "--headless") {
            cl.headless = true;
        } else if (a == "--awake") {
            cl.awake = true;
        } else if (a == "--validate") {
            cl.validate = true;
        } else if (a == "--save-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            cl.saveDir = *v;
        } else if (a == "--data-dir") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            cl.dataDir = *v;
        } else if (a == "--script") {
            auto v = value("a file");
            if (!v) return std::nullopt;
            cl.script = *v;
        } else if (a == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            char* end = nullptr;
            // strtoull reports overflow through errno and does not reset it on success, so an old
            // value would look like a failure.
            errno = 0;
            unsigned long long s = std::strtoull(v->c_str(), &end, 10);
            // `*end` refuses trailing characters, as in "12x". The test for '-' is needed because
            // strtoull accepts a sign and would turn "-1" into the largest 64-bit value without an
            // error.
            if (errno || *end || (*v)[0] == '-') {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            cl.seed = s;
        } else if (a == "--minutes") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            char* end = nullptr;
            double m = std::strtod(v->c_str(), &end);
            // strtod also reads "nan" and "inf". NaN would slip through both range comparisons, so
            // isfinite is tested too; it also catches an overflowing number, which comes back as
            // infinity.
            if (*end || !std::isfinite(m) || m < 0 || m > 100000) {
                error = "--minutes needs a number from 0 to 100000, not '" + *v + "'";
                return std::nullopt;
            }
            cl.minutes = m;
        } else if (a == "--clock-offset") {
            auto v = value("a number of seconds");
            if (!v) return std::nullopt;
            char* end = nullptr;
            // The sign is kept, so "-3600" means one hour back. The limit below, 3.2e9 seconds, is
            // about 101 years and applies to both directions through fabs.
            double s = std::strtod(v->c_str(), &end);
            // A hundred years either way is far beyond any real clock change.
            if (*end || !std::isfinite(s) || std::fabs(s) > 3.2e9) {
                error = "--clock-offset needs a number of seconds within 100 years, not '" + *v + "'";
                return std::nullopt;
            }
            cl.clockOffset = s;
        } else {
            // A word without dashes ends up here too, as no positional arguments are taken.
            error = "unknown argument '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    // Options that pull against each other, such as --window with --headless, are both passed on
    // as true; choosing between them is left to the caller.
    return cl;
}
