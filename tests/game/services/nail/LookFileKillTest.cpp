// A pet's look file killed in the middle of a save (as the system kills an
// app) holds the old look or the new one, never a broken one.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Random.h"
#include "game/data/PetSkinSave.h"
#include "game/services/GameUIFixture.h"

namespace {

class LookFileKill : public testing_support::GameUITest {};

TEST_F(LookFileKill, AKillDuringAnySaveLeavesOneOfTheTwoLooks) {
    const game::PetSkinSave looks[] = {{"cat", "stars"}, {"cat", "rainbow"}};
    ASSERT_TRUE(data->SavePetData(looks[0], "cat"));
    for (int round = 0; round < 10; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(saved[0]);
            // Saves without end, one byte down the pipe after each.
            for (int i = 0;; ++i) {
                data->SavePetData(looks[i % 2], "cat");
                if (write(saved[1], "s", 1) != 1) _exit(1);
            }
        }
        close(saved[1]);
        // A random number of whole saves, then the kill lands in the next one.
        const int wait = eng::Random::Range(1, 20);
        char byte;
        for (int i = 0; i < wait && read(saved[0], &byte, 1) == 1; ++i) {
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(saved[0]);

        std::ifstream in(dir / "cat.txt");
        std::stringstream text;
        text << in.rdbuf();
        auto look = game::PetSkinSave::FromJson(text.str());
        ASSERT_TRUE(look) << "round " << round << ": \"" << text.str() << "\"";
        EXPECT_TRUE(*look == looks[0] || *look == looks[1]) << text.str();
    }
}

}  // namespace
