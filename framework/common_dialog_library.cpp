/*
 * Loads COMDLG32 and looks up its functions at the first call of instance(); later calls return
 * the same table.
 */
#include "framework/common_dialog_library.h"

namespace {

/// Turns into a function pointer of whatever type is asked for.
struct Export {
    // The type is deduced from the member being initialised, so the names below must keep the
    // members' order.
    template <class Function>
    operator Function*() const {
        const HMODULE library = LoadLibraryA("comdlg32.dll");
        return reinterpret_cast<Function*>(
            reinterpret_cast<void*>(GetProcAddress(library, szName)));
    }

    const char* szName;
};

}  // namespace

const zCommonDialogLibrary& zCommonDialogLibrary::instance() {
    static const zCommonDialogLibrary library{Export{"GetOpenFileNameA"},
                                              Export{"GetSaveFileNameA"}, Export{"ChooseColorA"},
                                              Export{"PrintDlgA"}, Export{"CommDlgExtendedError"}};
    return library;
}
