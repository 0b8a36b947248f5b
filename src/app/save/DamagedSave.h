#pragma once

namespace airline {

/// Keeps a save file that cannot be read from being lost to the next save, and lets the player know.
struct DamagedSave {
    enum class Extent { WholeFile, SomeRecords };

    /// Copies the save file to "save.sav.damaged-<n>", unless one of those has the same content already.
    /// For any thread; a worker calls it outside the world lock. It does not throw. Whether a copy is kept.
    static bool KeepCopy(Extent extent = Extent::SomeRecords);

    /// Opens the message box when there is damage that the player has not been told of. Main thread only.
    static void TellPlayer();
};

}  // namespace airline
