#pragma once
// A small tmpfs of the test's own over an empty folder, to be filled up so
// that writes meet a real full disk. Mounting it needs no privilege: a child
// process makes a user and a mount namespace of its own, mounts the tmpfs
// there and waits; the test reaches the tmpfs through that process's view of
// the file system, /proc/<pid>/root followed by the folder. Where the system
// lets no user make a namespace, root mounts it in place instead; for anyone
// else ready() is then false, with the reason. The tmpfs goes with the
// object. It needs no code of either program, so the installer's tests and
// the program's share it.

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tvtest {

class PrivateTmpfs {
public:
    // `options` as mount(8) takes them for a tmpfs, e.g. "size=64k,mode=0700".
    PrivateTmpfs(const std::string &folder, const std::string &options) : folder_(folder)
    {
        const std::string inNamespace = mountInNamespace(options);
        if (ready())
            return;
        if (::geteuid() == 0 && ::mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0) {
            mountedHere_ = true;
            path_ = folder;
            return;
        }
        reason_ = inNamespace + (::geteuid() == 0 ? ", and mounting it here failed too"
                                                 : "; without one, only root can mount a tmpfs");
    }
    ~PrivateTmpfs()
    {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
            }
        }
        if (mountedHere_)
            ::umount2(folder_.c_str(), MNT_DETACH);
    }
    PrivateTmpfs(const PrivateTmpfs &) = delete;
    PrivateTmpfs &operator=(const PrivateTmpfs &) = delete;

    bool ready() const { return !path_.empty(); }
    // Where the test finds the tmpfs.
    const std::string &path() const { return path_; }
    const std::string &reason() const { return reason_; }

private:
    // Empty when mounted, else why not.
    std::string mountInNamespace(const std::string &options)
    {
        // Everything the child needs is made before it is: the test may run
        // other threads, so the child makes only system calls.
        const std::string uidMap = "0 " + std::to_string(::getuid()) + " 1";
        const std::string gidMap = "0 " + std::to_string(::getgid()) + " 1";
        int status[2];
        if (::pipe2(status, O_CLOEXEC) != 0)
            return std::string("no pipe: ") + std::strerror(errno);
        const pid_t pid = ::fork();
        if (pid < 0) {
            const int e = errno;
            ::close(status[0]);
            ::close(status[1]);
            return std::string("no child process: ") + std::strerror(e);
        }
        if (pid == 0) {
            ::close(status[0]);
            const auto answer = [&](int step) {
                const int code[2] = {step, step ? errno : 0};
                (void)!::write(status[1], code, sizeof code);
                if (step)
                    ::_exit(1);
            };
            const auto put = [](const char *file, const std::string &text) {
                const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
                if (fd < 0)
                    return errno == ENOENT && std::strcmp(file, "/proc/self/setgroups") == 0;
                const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
                ::close(fd);
                return ok;
            };
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                answer(1);
            if (!put("/proc/self/setgroups", "deny") || !put("/proc/self/uid_map", uidMap)
                || !put("/proc/self/gid_map", gidMap))
                answer(2);
            if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) != 0)
                answer(3);
            answer(0);
            for (;;)
                ::pause();
        }
        ::close(status[1]);
        int code[2] = {-1, 0};
        ssize_t got;
        while ((got = ::read(status[0], code, sizeof code)) < 0 && errno == EINTR) {
        }
        ::close(status[0]);
        child_ = pid;
        if (got == ssize_t(sizeof code) && code[0] == 0) {
            path_ = "/proc/" + std::to_string(pid) + "/root" + folder_;
            return std::string();
        }
        const char *steps[] = {"", "making a user and mount namespace", "mapping the user into it",
                               "mounting a tmpfs in it"};
        const int step = got == ssize_t(sizeof code) && code[0] >= 1 && code[0] <= 3 ? code[0] : 0;
        return step ? std::string(steps[step]) + " failed: " + std::strerror(code[1])
                    : std::string("the child process ended unheard");
    }

    std::string folder_;
    pid_t child_ = -1;
    bool mountedHere_ = false;
    std::string path_;
    std::string reason_;
};

} // namespace tvtest
