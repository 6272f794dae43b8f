/*
 * Checks that a player's money and creatures outlive damaged, missing or unreadable save files,
 * and that the player hears of failing saves. The fixture owns one game and its data folder:
 * keepProgress fills the folder and quits, a test then changes the files while the game is
 * stopped, and playAWhile starts it again over what is left. expectProgressKept looks at the
 * running game first and at the files after quitting, so it has to follow a launch. FullDisk and
 * launchAsAStranger get the operating system itself to refuse writes and reads.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "steal/base/base_records.h"
#include "steal/economy.h"
#include "support/saved_slots.h"
#include "support/steal_play.h"
#include "support/stocked_base.h"

namespace blorvik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A float holds this value exactly (246913 / 2, and 246913 is below 2^24), so it can be compared
// with EXPECT_EQ and looked for as the text 123456.5.
constexpr float kEarned = 123456.5F;

/// The steal game started over a data folder as a crash, a full disk or a stranger left it.
class KeptProgress : public testing::Test {
public:
    /// Money and four creatures, written twice, so that the files and their backups all hold them.
    void keepProgress() {
        GameEconomy::MONEY_KEY.set(kEarned);
        settings().set("firsttimer", 1);
        settings().flush();
        stockBase(4);
        settings().set("Written", 2);
        settings().flush();
        std::vector<CharacterSaveData> records = saveFile().load<CharacterSaveData>(BasedHandler::SAVE_KEY);
        for (CharacterSaveData& record : records) record.totalCollected = 1;
        saveFile().save(BasedHandler::SAVE_KEY, records);
        game.quit();
    }

    fs::path file(const std::string& name) const { return game.dataFolder() / name; }
    std::string contents(const std::string& name) const {
        std::ifstream in(file(name));
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void put(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }

    /// Plays long enough for the flusher to write both files more than once.
    void playAWhile() {
        game.launch();
        play.start();
        game.run(45, 0.1F);
    }

    void expectProgressKept() {
        EXPECT_EQ(GameEconomy::Instance->currentMoney, kEarned);
        for (int slot = 0; slot < 4; ++slot) EXPECT_TRUE(play.inSlot(slot)) << slot;
        game.quit();
        for (const char* name : {"settings.json", "settings.json.bak"}) {
            EXPECT_THAT(contents(name), HasSubstr("\"PlayerMoney\": 123456.5")) << name;
        }
        for (const char* name : {"base.json", "base.json.bak"}) {
            // Five opening braces are the enclosing object plus one for each of the four
            // creatures; a lost or doubled record changes the count.
            EXPECT_EQ(std::ranges::count(contents(name), '{'), 5) << name;
        }
    }

    Harness game;
    // Must stay below game, which it is built from: members are initialised in the order of their
    // declaration.
    StealPlay play{game};
};

TEST_F(KeptProgress, WhatACrashOrAStrangerLeavesBehindCostsNothing) {
    const struct {
        const char* what;
        std::function<void(KeptProgress&)> leave;
    } states[] = {
        {"a restore cut short after setting the damaged file aside",
         [](KeptProgress& self) {
             fs::rename(self.file("settings.json"), self.file("settings.json.bad"));
             fs::rename(self.file("base.json"), self.file("base.json.bad"));
         }},
        {"no files but their backups",
         [](KeptProgress& self) {
             fs::remove(self.file("settings.json"));
             fs::remove(self.file("base.json"));
         }},
        {"links that lead round in a loop",
         [](KeptProgress& self) {
             for (const char* name : {"settings.json", "base.json"}) {
                 fs::remove(self.file(name));
                 // The target is a bare name, resolved in the link's own folder, so each link
                 // points at itself and opening it fails.
                 fs::create_symlink(name, self.file(name));
             }
         }},
        {"a backup cut short before its new link",
         [](KeptProgress& self) {
             // The temporary name and settings.json are now one and the same file: writing through
             // the one in place would change the other.
             fs::create_hard_link(self.file("settings.json"), self.file("settings.json.bak.tmp"));
             self.put("base.json.bak.tmp", "{");
         }},
        {"temporary files of every kind in the way",
         [](KeptProgress& self) {
             // A directory with something in it can't be removed by a plain fs::remove, and the
             // dangling link below takes up its name although fs::exists says false.
             fs::create_directories(self.file("settings.json.tmp") / "inside");
             fs::create_symlink("/nonexistent/elsewhere", self.file("base.json.tmp"));
             fs::create_directory(self.file("settings.json.bak.tmp"));
         }},
        {"files of the wrong shape",
         [](KeptProgress& self) {
             // Both texts are valid JSON, so a parser accepts them; only the array at the top and
             // the lone record under the key are out of place.
             self.put("settings.json", R"(["PlayerMoney", 123456.5])");
             self.put("base.json", R"({"BlorvikCharacters": {"prefabName": "Blibbo", "slotIndex": 3}})");
         }},
    };
    // Each round needs a running game and ends by launching one over an emptied folder, so no
    // state inherits files from the one before.
    for (const auto& [what, leave] : states) {
        SCOPED_TRACE(what);
        keepProgress();
        leave(*this);
        playAWhile();
        expectProgressKept();
        fs::remove_all(game.dataFolder());
        game.launch();
    }
}

TEST_F(KeptProgress, AWholeNumberOfMoneyIsThatMuchMoney) {
    game.quit();
    put("settings.json", R"({"PlayerMoney": 123456, "firsttimer": 1})");
    game.launch();
    play.start();
    EXPECT_EQ(GameEconomy::Instance->currentMoney, 123456);
    EXPECT_THAT(game.problems(), IsEmpty());
}

TEST_F(KeptProgress, ValuesOfAnotherTypeAreReported) {
    game.quit();
    put("settings.json", R"({"PlayerMoney": "123456.5", "firsttimer": 1, "PlayerSpeed": null})");
    game.launch();
    play.start();
    EXPECT_EQ(GameEconomy::Instance->currentMoney, 0);
    // The match is exact and ordered: two problems, PlayerSpeed first, and none for the
    // well-formed firsttimer.
    EXPECT_THAT(game.problems(), ElementsAre(HasSubstr("PlayerSpeed"), HasSubstr("PlayerMoney")));
}

/// What a launch by someone without the rights to the files throws; empty for nothing.
std::string launchAsAStranger(Harness& game) {
    const auto launch = [&game]() -> std::string {
        try {
            game.launch();
        } catch (const StartupError& error) {
            return error.what();
        }
        return {};
    };
    if (geteuid() != 0) return launch();
    // The superuser reads every file, so the game is started by nobody in particular.
    fs::permissions(game.dataFolder(), fs::perms::all);
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    // Giving up the superuser's rights can't be undone, so only a child process does it and the
    // test itself keeps them.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first, since after setuid the process may no longer change it.
        const std::string said = setgid(65534) == 0 && setuid(65534) == 0 ? launch() : "still the superuser";
        (void)!::write(pipe[1], said.data(), said.size());
        // Leaves without running destructors or exit handlers, which would tear down the child's
        // copy of the fixture and the test run.
        _exit(0);
    }
    ::close(pipe[1]);
    std::string said(4096, '\0');
    // Waits for the child's message. With the parent's writing end closed, a child that ends
    // without a word gives 0 here instead of blocking for ever.
    const ssize_t length = ::read(pipe[0], said.data(), said.size());
    ::close(pipe[0]);
    waitpid(child, nullptr, 0);
    // A failed read returns -1, which would become an enormous size; it counts as an empty message
    // instead.
    said.resize(std::max<ssize_t>(length, 0));
    return said;
}

TEST_F(KeptProgress, AFileOutOfReachStopsTheGameAndStaysAsItIs) {
    keepProgress();
    const std::string kept = contents("settings.json");
    fs::permissions(file("settings.json"), fs::perms::none);
    EXPECT_THAT(launchAsAStranger(game), HasSubstr("cannot read " + file("settings.json").string()));
    // The rights come back before the comparison, because contents would read an unreadable file
    // as empty.
    fs::permissions(file("settings.json"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(contents("settings.json"), kept);
    EXPECT_FALSE(fs::exists(file("settings.json.bad")));
    playAWhile();
    expectProgressKept();
}

/// While it lives, no file grows beyond 8 bytes: saving fails as on a full disk.
class FullDisk {
public:
    // SIGXFSZ ends the process by default. Once it is ignored, a write past the limit fails with
    // an error instead: of 100 bytes for an empty file 8 are stored, and the next write is
    // refused.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        // Only the soft limit drops; with the hard limit as it was, the destructor may raise it
        // again without special rights.
        const rlimit tiny{8, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so no write can meet the limit with
        // the signal active.
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit usual_{};
    void (*handler_)(int);
};

TEST_F(KeptProgress, APlayerIsToldWhenSavingStopsWorkingButOnlyOnce) {
    constexpr float kFlushes = 21;
    play.start();
    // Earning first gives the game something new to save during the run.
    const auto earnAndWait = [this] {
        GameEconomy::Instance->AddMoney(10);
        game.run(kFlushes, 0.1F);
    };
    {
        const FullDisk full;
        GameEconomy::Instance->AddMoney(10);
        EXPECT_TRUE(game.runUntil([this] { return !game.toast().empty(); }, kFlushes, 0.1F));
        EXPECT_EQ(game.toast(), "The game could not be saved.");
        earnAndWait();
        EXPECT_EQ(game.toast(), "");
    }
    // The limit ended with the block above, so this run can save again; the failure after it is a
    // new one and has to be told anew.
    earnAndWait();
    EXPECT_EQ(game.toast(), "");
    const FullDisk again;
    GameEconomy::Instance->AddMoney(10);
    EXPECT_TRUE(game.runUntil([this] { return !game.toast().empty(); }, kFlushes, 0.1F));
}

}  // namespace
}  // namespace blorvik
