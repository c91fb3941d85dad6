#pragma once
#include <QString>
#include <cstdint>

class LifeCheck;

// The user's next start as a process of its own, so that nothing the last
// one held in memory can stand in for what its files kept: the program
// starts on the soak's folder the way it always starts (the folder's lock,
// the clean-up of what a killed save left, the splash window and its
// loader), must show what the last close kept, and is closed again the
// user's way, its files checked as after every close.
namespace NextStart {

// In the soak: hands over the folder and what its next start must show,
// waits for that process and takes back what its close kept.
void run(LifeCheck& check, std::uint64_t seed);

// In the new process (lumivar_soak --next-start FOLDER FILE SEED): FILE
// holds what the start must show and receives what the close kept. Returns
// 0 when every check held.
int play(const QString& folder, const QString& expectedFile, std::uint64_t seed);

}  // namespace NextStart
