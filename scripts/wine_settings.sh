# Without Wine's debugger, a program that crashes ends at once instead of waiting in a dialog.
: "${WINEPREFIX:?is not set: use ./trel}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
