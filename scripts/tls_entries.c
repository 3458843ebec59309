/* Preloaded into the 32-bit Wine under the emulator. The emulator keeps one table of thread-local
 * segments for all threads of a process, so the segment that Wine sets up for each thread's own data
 * would point every thread at the thread that started last, and the first signal would leave a
 * thread waiting on another thread's pipe. With the free entries taken here, Wine gives each thread
 * a local segment of its own. Built without the C library, which has not started yet. */
struct user_desc {
    unsigned int entry_number;
    unsigned int base_addr;
    unsigned int limit;
    unsigned int flags;
};

enum { SET_THREAD_AREA = 243, THREAD_AREA_ENTRIES = 3, DATA_SEGMENT = 0x51 };

static long set_thread_area(struct user_desc* entry) {
    long result;
    __asm__ volatile("int $0x80" : "=a"(result) : "0"(SET_THREAD_AREA), "b"(entry) : "memory");
    return result;
}

static int is_preload(const char* variable) {
    const char* name = "LD_PRELOAD=";
    while (*name && *name == *variable) ++name, ++variable;
    return !*name;
}

/* The 64-bit programs that Wine starts from here could not load this library. */
static void forget_preload(char** env) {
    char** kept = env;
    for (; *env; ++env) {
        if (!is_preload(*env)) *kept++ = *env;
    }
    *kept = 0;
}

__attribute__((constructor)) static void take_free_entries(int argc, char** argv, char** env) {
    (void)argc, (void)argv;
    for (int i = 0; i < THREAD_AREA_ENTRIES; ++i) {
        struct user_desc entry = {-1u, 0, 0, DATA_SEGMENT};
        if (set_thread_area(&entry) != 0) break;
    }
    forget_preload(env);
}
