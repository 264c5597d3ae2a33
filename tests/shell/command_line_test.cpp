/*
 * Turns argument lists into options or a one-line error, and holds the help text and the README to
 * the tables they describe. The parsing tests go through parse, which adds one extra command of
 * the kind a module can supply, so built-in and added options are read by the same path. A problem
 * is reported in the error string of the result, and an empty string means there was none. The
 * help tests search the generated text for entries of those tables. The last test covers the
 * separate check of an assets folder on the disk.
 */
#include "shell/session/command_line.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_folder.hpp"
#include "shell/session/script.hpp"

namespace shell {
namespace {

// The tests look only at the name of this command, in extraCommand and in the help, so its
// function prints nothing and returns 0.
const std::vector<ExtraCommand> kExtras = {
    {"--dump-slides", "print every slide", [](std::ostream&) { return 0; }}};

ParsedCommandLine parse(const std::vector<std::string>& args) {
    return parseCommandLine(args, kExtras);
}

TEST(CommandLine, ReadsEveryOption) {
    // A value may come as the next argument, as with --save-dir, or after an equals sign, as with
    // --assets. The combination is a legal one: --shots is accepted because --script is there too.
    const ParsedCommandLine parsed =
        parse({"--headless", "--verbose", "--save-dir", "/tmp/saves", "--assets=/opt/art", "--seed",
               "42", "--script", "menu.script", "--shots", "out", "--scene", "PathBA"});
    // The options are worth reading only if the parser found no problem.
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless && o.verbose);
    EXPECT_FALSE(o.help || o.version || o.listScenes || o.lint || o.restorePrevious);
    EXPECT_EQ(o.saveDir, std::filesystem::path("/tmp/saves"));
    EXPECT_EQ(o.assets, std::filesystem::path("/opt/art"));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.script, std::filesystem::path("menu.script"));
    EXPECT_EQ(o.shots, std::filesystem::path("out"));
    EXPECT_EQ(o.scene, "PathBA");
    EXPECT_EQ(findAssets(o), "/opt/art");

    // Each of these asks for a run of its own, and several cannot be combined, so each gets its
    // own parse.
    const Options runs[] = {parse({"--list-scenes"}).options, parse({"--lint"}).options,
                            parse({"--restore-previous"}).options, parse({"--dump-slides"}).options,
                            parse({"--monkey", "5000"}).options};
    EXPECT_TRUE(runs[0].listScenes && runs[1].lint && runs[2].restorePrevious);
    EXPECT_EQ(runs[3].extraCommand, "--dump-slides");
    EXPECT_EQ(runs[4].monkey, 5000u);
}

TEST(CommandLine, BadInputIsOneLineNamingTheProblem) {
    // Each row pairs the arguments with a text that must occur somewhere in the error. Two options
    // that exclude each other are named in a fixed order and not as typed: --lint before
    // --list-scenes is still reported as "--list-scenes and --lint".
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"-x"}, "unknown option -x"},
        {{"PathA"}, "unexpected argument PathA"},
        {{"--save-dir"}, "--save-dir needs DIR"},
        {{"--scene="}, "--scene needs NAME"},
        {{"--seed", "abc"}, "--seed needs a whole number, not \"abc\""},
        {{"--seed", "-3"}, "--seed needs a whole number, not \"-3\""},
        {{"--monkey", "many"}, "--monkey needs a whole number, not \"many\""},
        {{"--headless=yes"}, "--headless takes no value"},
        // Runs of their own, asked for together.
        {{"--monkey", "9", "--script", "a.script"},
         "--monkey and --script cannot be used together"},
        {{"--script", "a.script", "--restore-previous"},
         "--restore-previous and --script cannot be used together"},
        {{"--lint", "--list-scenes"}, "--list-scenes and --lint cannot be used together"},
        {{"--dump-slides", "--monkey", "9"}, "--monkey and --dump-slides cannot be used together"},
        {{"--shots", "out"}, "--shots needs --script"},
        {{"--monkey", "9", "--shots", "out"}, "--shots needs --script"},
        // What is echoed cannot work the terminal.
        {{"--\x1b[2J"}, "unknown option --\\x1b[2J"},
    };
    for (const auto& [args, problem] : cases) {
        const std::string error = parse(args).error;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether the error begins with the program's name.
        EXPECT_EQ(error.rfind("quarn: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheModulesCommands) {
    const std::string help = usage(kExtras);
    // Options that take a value are looked for together with its placeholder, so a help text that
    // names --seed but leaves out the N fails.
    for (const char* option :
         {"--help", "--version", "--headless", "--save-dir DIR", "--assets DIR", "--seed N",
          "--script FILE", "--shots DIR", "--verbose", "--list-scenes", "--scene NAME", "--lint",
          "--restore-previous", "--monkey N", "--dump-slides"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(version().rfind("quarn ", 0), 0u);
}

// The keys a player reads of in --help and in the README are the one table's.
TEST(CommandLine, TheHelpAndTheReadmeTellThePlayerEveryKeyAndButton) {
    // If the README cannot be opened, the text is empty and the rows are reported as lacking, so a
    // wrong path does not pass unnoticed.
    std::ifstream readme(std::filesystem::path(QUARN_TEST_DATA) / ".." / ".." / "README.md");
    const std::string text((std::istreambuf_iterator<char>(readme)),
                           std::istreambuf_iterator<char>());
    const std::string help = usage(kExtras);
    for (const PlayerKey& key : playerKeys()) {
        // The line breaks on both sides demand the row as a whole line of the README. The help is
        // laid out in its own way, so there only the description of the key is looked for.
        EXPECT_NE(text.find("\n" + readmeRow(key) + "\n"), std::string::npos)
            << "the README has no row " << readmeRow(key);
        EXPECT_NE(help.find(key.does), std::string::npos) << key.keys;
    }
}

// Both are made from the runner's own table, so a command added there reaches them; the README
// is written by hand and held to it here.
TEST(CommandLine, TheHelpAndTheReadmeListTheScriptCommandsOfTheRunner) {
    const std::string list = scriptCommandList();
    // Two known entries are checked first because an empty list would be found in any help text.
    EXPECT_NE(list.find("  tap X Y "), std::string::npos);
    EXPECT_NE(list.find("  expect file NAME "), std::string::npos);
    EXPECT_NE(usage(kExtras).find(list), std::string::npos);
    std::ifstream readme(std::filesystem::path(QUARN_TEST_DATA) / ".." / ".." / "README.md");
    const std::string text((std::istreambuf_iterator<char>(readme)),
                           std::istreambuf_iterator<char>());
    // The list has to fill a fenced block from one fence to the other. A command left over in the
    // README fails here just as a lacking one does.
    EXPECT_NE(text.find("```\n" + list + "```\n"), std::string::npos)
        << "the README's list of script commands is not quarn --help's:\n"
        << list;
}

TEST(CommandLine, AnAssetsFolderWithoutTheGamesAssetsIsRefusedInOneLine) {
    engine::testing::TempFolder folder;
    std::filesystem::create_directory(folder / "empty");
    std::ofstream(folder / "file") << "not a folder";
    // The three paths are wrong in different ways: a folder with nothing in it, a plain file, and
    // a path that was never created.
    for (const auto& wrong : {folder / "empty", folder / "file", folder / "missing"}) {
        const std::string problem = assetsProblem(wrong);
        EXPECT_EQ(problem.rfind("quarn: ", 0), 0u) << problem;
        EXPECT_NE(problem.find(wrong.string()), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
    // The empty answer for the real test assets shows that the check does not refuse every folder.
    EXPECT_EQ(assetsProblem(engine::testing::testAssetsDir()), "");
}

}  // namespace
}  // namespace shell
