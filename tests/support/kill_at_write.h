#pragma once

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Tarvo {

/// Runs `run` in a process of its own and kills it just before its `killAt`-th change to a file,
/// counting from 1: a write, a truncation, a flush to the disk, a rename, a link, a removal or an
/// opening that creates or empties a file. Whether it was killed; false where `run` ended first. A
/// process that ends otherwise, by another signal or a non-zero exit, fails the test.
template <class Run>
bool KillAtWrite(const Run& run, int killAt) {
    const pid_t child = fork();
    if (child == 0) {
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        // An exception must not reach the test that the process was forked from.
        try {
            run();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The run failed: %s\n", error.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    const auto changesAFile = [](const __ptrace_syscall_info& call) {
        const auto& args = call.entry.args;
        switch (call.entry.nr) {
            // What goes to the terminal changes no file.
            case SYS_write:
            case SYS_writev: return args[0] > 2;
            case SYS_pwrite64:
            case SYS_pwritev:
            case SYS_pwritev2:
            case SYS_ftruncate:
            case SYS_truncate:
            case SYS_fallocate:
            case SYS_fsync:
            case SYS_fdatasync:
            case SYS_rename:
            case SYS_renameat:
            case SYS_renameat2:
            case SYS_link:
            case SYS_linkat:
            case SYS_unlink:
            case SYS_unlinkat: return true;
            case SYS_open: return (args[1] & (O_CREAT | O_TRUNC)) != 0;
            case SYS_openat: return (args[2] & (O_CREAT | O_TRUNC)) != 0;
            default: return false;
        }
    };
    int changes = 0;
    int signal = 0;
    while (true) {
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        signal = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
        if (WIFEXITED(status) || WIFSIGNALED(status)) {
            ADD_FAILURE() << "the run before a kill at change " << killAt << " ended by itself, "
                          << (WIFSIGNALED(status) ? "killed by signal " : "with status ")
                          << (WIFSIGNALED(status) ? WTERMSIG(status) : WEXITSTATUS(status));
            return false;
        }
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info call{};
        ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof(call), &call);
        if (call.op != PTRACE_SYSCALL_INFO_ENTRY || !changesAFile(call)) continue;
        if (++changes < killAt) continue;
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        return true;
    }
}

}  // namespace Tarvo
