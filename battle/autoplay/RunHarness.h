#pragma once
// A whole run played without screens, for tests and benchmarks: starts (or resumes) a run with a given
// seed, camp and difficulty through the real run state, seed, deck, fight controller and run report,
// and does what the screens would: begins each round on the level select, plays the recommended hand
// (folding up to five low cards while it is a pair or less and folds remain), collects the round's
// gold on the win panel, declines the beginner's choice, and in every shop uses the most played hand
// type's formation chart when the gold allows (the simple bot; "--bot shopper" plays the real shop
// instead, ShopperBot.h). The display waits are skipped, unless the options ask for them to be waited
// (on engine frames of the clock installed). It prints one line per
// round and a last line with the outcome; nothing printed depends on time, so two runs of one seed
// print the same lines.
//
// Offline (no server option) the harness gives a new run its seed as the seed answer would, and
// charges its price. With a server it logs in as the app does (the saved account or this device's
// guest), a new run asks the server for its seed through the run's own seed step (the given seed is
// not used: the server's is played and printed, and the server charges the price), and the fight
// controller posts each round's report, whose answer is awaited before the next round. While it waits
// it runs engine frames on the wall clock, as the server answers only in frames. It first prints the
// player it logged in as ("server player ID").
//
// The whole run is saved at the end of every frame (after each play, fold and round), as a focus loss
// would save it.
//
// A run can stop after any number of plays (stopAfterPlays) as if the app were killed; a later Play
// with the same storage resumes it, from the fight in progress.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace RunHarness {

// Who plays the shop: the simple bot pays for a chart of its main hand type, the shopper plays the
// real shop. Both play the fight alike.
enum class Bot { Simple, Shopper };

struct Options {
    int32_t seed = 1;
    Bot bot = Bot::Simple;
    int32_t camp = 1;
    int32_t difficulty = 1;
    // The run ends won after this level (8: the normal run; up to 25 for the endless levels).
    int32_t lastLevel = 8;
    // Stops (without the saves of an orderly exit) after this many plays of this call; negative: never.
    int64_t stopAfterPlays = -1;
    // Also a line with the run's state at the end of every frame (after each play, fold and round end).
    bool traceFrames = false;
    // A pause at the end of every frame, which spreads a run over time (the kill tests).
    int32_t framePauseMicros = 0;
    // The fight's pauses waited as on screen instead of skipped: after each step of the fight, engine
    // frames run until its routines have ended. A test clock with a long step keeps it quick.
    bool waitPauses = false;
    // Against the server of the client settings (the login, the seed and the round reports); the tables
    // and a scene must exist as for an offline run.
    bool server = false;
    // Each round's report, as the game would post it.
    std::function<void(const std::string&)> report;
    // Each output line, without its line break.
    std::function<void(const std::string&)> out;
};

// Failed: with a server, no login or no seed for a new run (nothing was played).
enum class Outcome { Won, Lost, Stopped, Failed };

struct Result {
    Outcome outcome = Outcome::Stopped;
    int32_t level = 0;
    int32_t round = 0;
    int64_t plays = 0;
    // The seed played (set at an orderly end), and why the run failed.
    int32_t seed = 0;
    std::string failure;
};

// Loads the tables from a folder of the table files ("tbcamp.json", ...); false when one fails.
bool LoadTables(const std::string& tableFolder);
// The run's panels and the toast through the real panel manager, headless, their templates loaded
// first so that they open before the call that asks returns (the tables must be loaded); and the run
// screen seam, opening the battle panel as the app does.
void StartPanels();

// Plays from the stored run, or a new one when none is stored. The tables must be loaded and a scene
// must exist. Without options.server no server is asked: a new run's seed is the given one, and its
// price is charged here.
Result Play(const Options& options);

// The command-line entry: "--autoplay SEED [--camp N] [--difficulty N] [--levels N] [--bot simple|shopper]
// [--trace-frames] [--frame-pause-us N]". Returns the exit code (1 when the server gave no login or seed); prints to
// standard output. The run is played against the server when $KINGDOMS_SETTINGS names a settings file
// that gives the game a server address, else offline.
int Main(const std::vector<std::string>& arguments, const std::string& tableFolder);

const char* OutcomeName(Outcome outcome);

}  // namespace RunHarness
