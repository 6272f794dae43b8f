/*
 * Checks that settings, saved lists and XML files survive quits, crashes, failed writes and
 * damage. A test stores values through the engine, ends or relaunches the game, often after
 * tampering with a file in its data folder, and then looks at the values, the files and the logged
 * problems. Some tests fork a child process, or lower the file size limit, to bring about a death
 * in mid-write, a full disk or a folder held by another copy.
 */
#include <csignal>
#include <fstream>
#include <limits>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/storage/data_folder.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "engine/storage/xml.h"
#include "support/allocations.h"
#include "support/harness.h"

namespace blorvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Setting<int> kLevel{"Level", 7};
const Setting<float> kMoney{"Money", 1.5F};
// Too long for the usual small-string buffer, so a lookup that built a std::string from it would
// show up in the allocation count.
const Setting<std::string> kTitle{"A key too long for a short string", "none"};

struct Pet {
    std::string name;
    int slot = -1;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    bool owned = false;
    float money = 0;

    void describe(SaveFields& field) {
        field("name", name);
        field("slot", slot);
        field("position", position);
        field("rotation", rotation);
        field("owned", owned);
        field("money", money);
    }
    bool operator==(const Pet&) const = default;
};

class Storage : public testing::Test {
protected:
    std::string contents(const std::string& name) const {
        std::ifstream file(game.dataFolder() / name);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    void relaunchWith(const std::string& name, const std::string& text) {
        // Quitting comes first, so that nothing saved on the way out can replace the text. The log
        // is cleared after that, which leaves only the problems of the new launch.
        game.quit();
        std::ofstream(game.dataFolder() / name) << text;
        game.clearLog();
        game.launch();
    }

    void storeLevel(int level) {
        kLevel.set(level);
        settings().flush();
    }

    /// Lets files grow to 8 bytes. A write beyond that raises SIGXFSZ or, if that is ignored, fails like a full disk.
    static rlimit limitFileSize() {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. The hard limit stays, because an unprivileged process could
        // not raise it again to restore the old value.
        const rlimit tiny{8, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
        return before;
    }

    Harness game;
};

TEST_F(Storage, SettingsKeepTheirTypesAndValuesThroughAQuit) {
    for (const float money : {5.0F, 0.1F, -1e-20F, 3e20F, std::numeric_limits<float>::max()}) {
        kMoney.set(money);
        game.restart();
        EXPECT_EQ(kMoney.get(), money);
    }
    kLevel.set(std::numeric_limits<int>::min());
    kTitle.set("\"quoted\"\n\\ \xC3\xA9");
    kMoney.remove();
    game.restart();
    EXPECT_EQ(kLevel.get(), std::numeric_limits<int>::min());
    EXPECT_EQ(kTitle.get(), "\"quoted\"\n\\ \xC3\xA9");
    EXPECT_FALSE(settings().has("Money"));

    settings().clear();
    game.restart();
    EXPECT_FALSE(kLevel.exists());
}

TEST_F(Storage, AnUnusableValueCostsOnlyItself) {
    // 1e39 is a valid double but too large for a float, and -1e999 is too large even for a double.
    // "Kept" shows that a bad value does not spoil its neighbours.
    for (const std::string value : {"\"5\"", "null", "true", "[1]", "{}", "1e39", "-1e999", "4294967297"}) {
        SCOPED_TRACE(value);
        relaunchWith("settings.json", fmt::format(R"({{"Level": {0}, "Money": {0}, "Kept": 3}})", value));
        EXPECT_EQ(kLevel.get(), 7);
        EXPECT_EQ(kMoney.get(), 1.5F);
        EXPECT_EQ(settings().getInt("Kept"), 3);
    }
    // A whole number will do for a float, but 5.0 will not do for an int, so only Level falls back
    // and is reported.
    relaunchWith("settings.json", R"({"Level": 5.0, "Money": 5})");
    EXPECT_EQ(kLevel.get(), 7);
    EXPECT_EQ(kMoney.get(), 5);
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("Level")));

    kMoney.set(20);
    kMoney.set(std::numeric_limits<float>::quiet_NaN());
    game.restart();
    EXPECT_EQ(kMoney.get(), 20);
}

TEST_F(Storage, RewritingASettingIsFreeAndAnIdleFlushWritesNothing) {
    const std::string title = "A title too long for a short string";
    kTitle.set(title);
    kMoney.set(1);
    // Counted after the first set() of both keys, since creating the entries and storing the long
    // title may allocate.
    const std::size_t before = allocationCount();
    kMoney.set(kMoney.get() + 1);
    kTitle.set(kTitle.get());
    EXPECT_EQ(allocationCount(), before);

    storeLevel(1);
    // Nothing has changed, so this must not write. A second write would have left the first file
    // behind as the .bak copy.
    storeLevel(1);
    EXPECT_FALSE(dataFolder().exists("settings.json.bak"));
}

TEST_F(Storage, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    // In turn: an empty file, a truncated one, valid JSON that is not an object, zero bytes, and
    // nesting deep enough to exhaust the stack of a parser that recurses without a limit.
    for (const std::string& damage :
         std::vector<std::string>{"", R"({"Level": )", "[1]", std::string(64, '\0'), std::string(100'000, '[')}) {
        SCOPED_TRACE(damage.substr(0, 12));
        storeLevel(1);
        // Pushes the file with level 1 into the .bak copy, which is why 1 and not 2 comes back
        // after the damage.
        storeLevel(2);
        relaunchWith("settings.json", damage);
        EXPECT_EQ(kLevel.get(), 1);
        EXPECT_EQ(contents("settings.json.bad"), damage);
        game.restart();
        EXPECT_EQ(kLevel.get(), 1);
        EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("settings.json")));
    }
    std::ofstream(game.dataFolder() / "settings.json.bak") << "{";
    relaunchWith("settings.json", "{");
    EXPECT_EQ(kLevel.get(), 7);
}

TEST_F(Storage, AProcessKilledInMidWriteLeavesThePreviousFile) {
    storeLevel(1);
    const pid_t child = fork();
    if (child == 0) {
        // Turns the signal for an oversized write into SIGKILL, so the child dies with at most 8
        // bytes written and no chance to clean up. If the write went through, _exit(0) would end
        // the child normally and the WIFSIGNALED check would fail.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        limitFileSize();
        storeLevel(2);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    game.restart();
    EXPECT_EQ(kLevel.get(), 1);
    EXPECT_THAT(game.problems(), ElementsAre());
}

TEST_F(Storage, AFailedWriteIsReportedLeavesThePreviousFileAndIsTriedAgain) {
    storeLevel(1);
    const std::string good = contents("settings.json");
    // With the signal ignored, a write past the limit returns an error instead of ending the
    // process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit usual = limitFileSize();
    storeLevel(2);
    saveFile().save("Pets", std::vector<Pet>(1));
    // The limit must be lifted before the restart, whose quit is the next chance to write both
    // files.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(contents("settings.json"), good);
    EXPECT_EQ(game.logged("Cannot write"), 2);

    game.restart();
    EXPECT_EQ(kLevel.get(), 2);
    EXPECT_TRUE(saveFile().has("Pets"));
}

TEST_F(Storage, AFolderThatIsTakenOrUnusableIsRefused) {
    storeLevel(1);
    game.quit();
    EXPECT_THROW(DataFolder(game.dataFolder() / "settings.json" / "below"), StartupError);

    game.launch();
    // A flock lock belongs to the open file description, so a second open() conflicts with the
    // game's lock even within the same process.
    const int other = open(game.dataFolder().c_str(), O_RDONLY);
    EXPECT_NE(flock(other, LOCK_EX | LOCK_NB), 0);
    game.quit();
    ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_THROW(game.launch(), StartupError);
    close(other);
}

TEST_F(Storage, ACopyThatIsClosingIsWaitedFor) {
    game.quit();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t closing = fork();
    if (closing == 0) {
        const int folder = open(game.dataFolder().c_str(), O_RDONLY);
        flock(folder, LOCK_EX);
        (void)!write(ready[1], "!", 1);
        usleep(500'000);  // Still saving, as a copy that was just closed may be.
        _exit(0);
    }
    char got = 0;
    // Blocks until the child has the lock; otherwise launch() could get there first and the test
    // would prove nothing. The lock goes when the child exits.
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_NO_THROW(game.launch());
    waitpid(closing, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(Storage, ALongPathToTheFolderDoesNotStopSaving) {
    game.quit();
    std::filesystem::path deep = game.dataFolder();
    while (deep.string().size() < 4080 - 200) deep /= std::string(200, 'd');
    // Fills the path up to exactly 4080 characters: from 3900, the separator and 179 letters.
    // Linux allows 4096 bytes with the final null, so "/settings.json" still fits, but
    // "/settings.json.bak" would make 4098.
    deep /= std::string(4080 - deep.string().size() - 1, 'e');
    ASSERT_EQ(deep.string().size(), 4080);
    {
        const DataFolder folder(deep, DataFolder::Sync::Skip);
        for (const char* text : {"{\"Level\": 1}", "{\"Level\": 2}"}) EXPECT_TRUE(folder.write("settings.json", text));
        std::string read;
        EXPECT_TRUE(folder.read("settings.json", [&read](std::string_view text) {
            read = text;
            return true;
        }));
        EXPECT_EQ(read, "{\"Level\": 2}");
    }
    game.launch();
}

TEST_F(Storage, SavedListsReadBackEqualAfterACrash) {
    const std::vector<Pet> pets{{"Blibbo", 3, {0.1F, -2, 3e8F}, euler(10, 20, 30), true, 12}, {.name = "Chonk"}};
    saveFile().save("Pets", pets);
    // An empty list still counts as saved, unlike a key that was never written.
    saveFile().save("Cars", std::vector<Pet>{});
    // No orderly quit takes place, so the lists must have reached the disk by the time save()
    // returned.
    game.kill();
    game.launch();
    EXPECT_EQ(saveFile().load<Pet>("Pets"), pets);
    EXPECT_TRUE(saveFile().has("Cars"));
    EXPECT_FALSE(saveFile().has("Boats"));
}

TEST_F(Storage, BadFieldsOfARecordKeepTheirDefaults) {
    relaunchWith("base.json", R"({"Pets": [{"name": "Chonk", "slot": "2", "position": [1, 2],
                                  "rotation": [0, 1e99, 0, 1], "owned": 1, "money": 1e99}]})");
    EXPECT_THAT(saveFile().load<Pet>("Pets"), ElementsAre(Pet{.name = "Chonk"}));
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("money, rotation"), HasSubstr("slot"), HasSubstr("owned")));
    relaunchWith("base.json", R"({"Pets": [{"name": "Chonk", "money": 12}]})");
    EXPECT_EQ(saveFile().load<Pet>("Pets").at(0).money, 12);

    const float endless = std::numeric_limits<float>::infinity();
    // JSON has no infinity, so these two fields come back as their defaults while the name
    // survives.
    saveFile().save("Pets", std::vector<Pet>{{.name = "Beepo", .position = Vec3{endless}, .money = endless}});
    game.restart();
    EXPECT_THAT(saveFile().load<Pet>("Pets"), ElementsAre(Pet{.name = "Beepo"}));
}

TEST_F(Storage, XmlHasItsLayoutAndIsSetAsideWhenDamaged) {
    XmlElement root{"gen"};
    root.children.push_back(XmlElement{"instance"}.add("id", 4).add("x", 2.0F).add("y", 0.1F).add("open", true));
    root.children.push_back({"lifes", "3"});
    ASSERT_TRUE(writeXml("save.xml", root));
    EXPECT_EQ(contents("save.xml"),
              "<gen>\n  <instance id=\"4\" x=\"2.0\" y=\"0.1\" open=\"true\" />\n  <lifes>3</lifes>\n</gen>\n");

    // "<gen />" below is well-formed XML. Only this check turns it down, and the file is then set
    // aside just like a truncated one.
    const auto hasLives = [](const XmlElement& gen) { return gen.child("lifes") != nullptr; };
    const auto read = readXml("save.xml", hasLives);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->child("lifes")->textAsInt(), 3);
    EXPECT_EQ(read->children[0].get<float>("y"), 0.1F);
    EXPECT_EQ(read->children[0].get<bool>("open"), true);

    for (const char* damage : {"", "<gen><lifes>1</li", "<gen />"}) {
        writeXml("save.xml", root);
        dataFolder().write("save.xml", damage);
        EXPECT_FALSE(readXml("save.xml", hasLives)) << damage;
        EXPECT_EQ(contents("save.xml.bad"), damage);
    }
    EXPECT_TRUE(dataFolder().wasSetAside("save.xml"));
    EXPECT_FALSE(dataFolder().wasSetAside("settings.json"));
    // An attribute that is not a finite float in range yields no value at all, rather than zero or
    // the part that could be read, such as 1 from "1,5".
    for (const char* value : {"", "1,5", "nan", "inf", "1e99"}) {
        EXPECT_FALSE((XmlElement{.name = "instance", .attributes = {{"x", value}}}.get<float>("x"))) << value;
    }
}

}  // namespace
}  // namespace blorvik
