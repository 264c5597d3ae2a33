#include "shell/command_line.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/harness.hpp"
#include "engine/testing/temp_folder.hpp"

namespace shell {
namespace {

const std::vector<ExtraCommand> kExtras = {
    {"--dump-slides", "print every slide", [](std::ostream&) { return 0; }}};

ParsedCommandLine parse(const std::vector<std::string>& args) {
    return parseCommandLine(args, kExtras);
}

TEST(CommandLine, ReadsEveryOption) {
    const ParsedCommandLine parsed = parse(
        {"--headless", "--verbose", "--save-dir", "/tmp/saves", "--assets=/opt/art", "--seed", "42",
         "--script", "menu.script", "--shots", "out", "--scene", "PathBA", "--list-scenes",
         "--lint", "--restore-previous", "--dump-slides", "--monkey", "5000"});
    ASSERT_EQ(parsed.error, "");
    const Options& o = parsed.options;
    EXPECT_TRUE(o.headless && o.verbose && o.listScenes && o.lint && o.restorePrevious);
    EXPECT_FALSE(o.help || o.version);
    EXPECT_EQ(o.saveDir, std::filesystem::path("/tmp/saves"));
    EXPECT_EQ(o.assets, std::filesystem::path("/opt/art"));
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.monkey, 5000u);
    EXPECT_EQ(o.script, std::filesystem::path("menu.script"));
    EXPECT_EQ(o.shots, std::filesystem::path("out"));
    EXPECT_EQ(o.scene, "PathBA");
    EXPECT_EQ(o.extraCommand, "--dump-slides");
    EXPECT_EQ(findAssets(o), "/opt/art");
}

TEST(CommandLine, BadInputIsOneLineNamingTheProblem) {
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
    };
    for (const auto& [args, problem] : cases) {
        const std::string error = parse(args).error;
        EXPECT_NE(error.find(problem), std::string::npos) << error;
        EXPECT_EQ(error.rfind("quarn: ", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(CommandLine, HelpListsEveryOptionAndTheModulesCommands) {
    const std::string help = usage(kExtras);
    for (const char* option :
         {"--help", "--version", "--headless", "--save-dir DIR", "--assets DIR", "--seed N",
          "--script FILE", "--shots DIR", "--verbose", "--list-scenes", "--scene NAME", "--lint",
          "--restore-previous", "--monkey N", "--dump-slides"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(version().rfind("quarn ", 0), 0u);
}

TEST(CommandLine, AnAssetsFolderWithoutTheGamesAssetsIsRefusedInOneLine) {
    engine::testing::TempFolder folder;
    std::filesystem::create_directory(folder / "empty");
    std::ofstream(folder / "file") << "not a folder";
    for (const auto& wrong : {folder / "empty", folder / "file", folder / "missing"}) {
        const std::string problem = assetsProblem(wrong);
        EXPECT_EQ(problem.rfind("quarn: ", 0), 0u) << problem;
        EXPECT_NE(problem.find(wrong.string()), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    }
    EXPECT_EQ(assetsProblem(engine::testing::testAssetsDir()), "");
}

}  // namespace
}  // namespace shell
