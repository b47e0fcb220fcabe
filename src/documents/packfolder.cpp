// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "packfolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#ifndef RENAME_EXCHANGE
#define RENAME_EXCHANGE (1 << 1)
#endif

namespace {

PackFolder::Fault injected;

int injectedAt(PackFolder::Step step)
{
    return injected ? injected(step) : 0;
}

// What a signal handler may read to remove the staged files: plain memory,
// filled in before the handler may look and emptied after it no longer
// may.
struct SignalCleanup
{
    int parentFd = -1;
    char stageName[64] = {};
    // The folders made for the set, deepest last.
    const char *made[64] = {};
    int madeCount = 0;
    const char *through[16] = {};
    volatile std::sig_atomic_t throughCount = 0;
    // Set once the staging folder is the run's own, not one a killed run
    // left.
    volatile std::sig_atomic_t staged = 0;
};

SignalCleanup cleanup;
// Apart from the set's, and for the whole run.
char runFolder[PATH_MAX + 1] = {};
volatile std::sig_atomic_t cleanupActive = 0;
volatile std::sig_atomic_t placing = 0;
volatile std::sig_atomic_t pendingSignal = 0;
const int cleanedSignals[] = { SIGINT, SIGTERM, SIGHUP };

// Every entry of the folder but its subfolders, by system calls alone, as
// a signal handler must: the directory's entries read raw, and read again
// from the start after each pass that removed any, since removing while
// reading may skip some.
void clearFolder(int folder)
{
    for (;;) {
        bool removed = false;
        ::lseek(folder, 0, SEEK_SET);
        alignas(8) char buffer[4096];
        long size;
        while ((size = ::syscall(SYS_getdents64, folder, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < size;) {
                // The layout of struct linux_dirent64.
                unsigned short length;
                std::memcpy(&length, buffer + at + 16, sizeof length);
                const char *name = buffer + at + 19;
                at += length;
                if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
                    continue;
                if (::unlinkat(folder, name, 0) == 0)
                    removed = true;
            }
        }
        if (!removed)
            return;
    }
}

void removeRegistered()
{
    if (runFolder[0])
        ::rmdir(runFolder);
    if (!cleanupActive)
        return;
    const int stage = !cleanup.staged ? -1
                                      : ::openat(cleanup.parentFd, cleanup.stageName,
                                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (stage >= 0) {
        clearFolder(stage);
        ::close(stage);
        ::unlinkat(cleanup.parentFd, cleanup.stageName, AT_REMOVEDIR);
    }
    for (int i = 0; i < cleanup.throughCount; ++i)
        ::unlink(cleanup.through[i]);
    // A folder made for the set that now holds it is not empty, and stays.
    for (int i = cleanup.madeCount - 1; i >= 0; --i)
        ::rmdir(cleanup.made[i]);
}

void endAsSignalled(int signal)
{
    removeRegistered();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onSignal(int signal)
{
    if (placing) {
        pendingSignal = signal;
        return;
    }
    endAsSignalled(signal);
}

void setPlacing(bool on)
{
    std::atomic_signal_fence(std::memory_order_seq_cst);
    placing = on;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (!on && pendingSignal)
        endAsSignalled(pendingSignal);
}

// Makes the folder and those above it that are missing, listing each made,
// deepest last; the system's error number when one cannot be.
int makeFolder(const QString &folder, QStringList *made)
{
    QStringList missing;
    for (QDir dir(QDir::cleanPath(QDir(folder).absolutePath())); !QFileInfo::exists(dir.path());
         dir.setPath(QFileInfo(dir.path()).path()))
        missing.prepend(dir.path());
    if (!missing.isEmpty() && !QFileInfo(QFileInfo(missing.first()).path()).isDir())
        return ENOTDIR;
    if (missing.isEmpty() && !QFileInfo(folder).isDir())
        return ENOTDIR;
    for (const QString &path : missing) {
        if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0)
            return errno;
        made->append(path);
    }
    return 0;
}

QList<QByteArray> entriesOf(int folder)
{
    QList<QByteArray> names;
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return names;
    DIR *dir = ::fdopendir(copy);
    if (!dir) {
        ::close(copy);
        return names;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

bool isFolderAt(int folder, const QByteArray &name)
{
    struct stat status = {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(status.st_mode);
}

bool existsAt(int folder, const QByteArray &name)
{
    struct stat status = {};
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

void syncFolder(int folder)
{
    if (folder >= 0)
        ::fsync(folder);
}

void closeFd(int *fd)
{
    if (*fd >= 0)
        ::close(*fd);
    *fd = -1;
}

} // namespace

PackFolder::PackFolder(const QString &folder, const QStringList &names)
    : given(folder), shown(QDir::toNativeSeparators(folder)), names(names)
{
}

PackFolder::~PackFolder()
{
    unregister();
    if (staged && !exchanged && stageFd >= 0) {
        clearFolder(stageFd);
        ::unlinkat(parentFd, stageName.constData(), AT_REMOVEDIR);
    }
    for (const Through &through : throughs) {
        if (!exchanged)
            QFile::remove(through.temporary);
    }
    closeFd(&stageFd);
    closeFd(&targetFd);
    closeFd(&parentFd);
    for (auto path = made.crbegin(); path != made.crend(); ++path)
        QDir().rmdir(*path);
}

FileFault PackFolder::fault(int error, const QString &existing) const
{
    FileFault result;
    result.error = error;
    result.folder = shown;
    result.existing = existing;
    return result;
}

QStringList PackFolder::paths() const
{
    QStringList list;
    const QDir dir(given);
    for (const QString &name : names)
        list.append(dir.absoluteFilePath(name));
    return list;
}

QStringList PackFolder::earlierFiles(const QString &folder, const QStringList &names)
{
    QStringList found;
    for (const QString &name : names) {
        const QFileInfo file(QDir(folder).filePath(name));
        if (file.exists() || file.isSymLink())
            found.append(name);
    }
    return found;
}

FileFault PackFolder::open(bool replace)
{
    if (const int error = injectedAt(MakeFolder))
        return fault(error);
    if (const int error = makeFolder(given, &made))
        return fault(error);
    // A link to a folder is followed: the link stays, and the folder it
    // points to gets the set.
    target = QFileInfo(given).canonicalFilePath();
    if (target.isEmpty())
        return fault(ENOENT);
    if (target == QLatin1String("/"))
        return fault(EBUSY);
    parentPath = QFile::encodeName(QFileInfo(target).path());
    base = QFile::encodeName(QFileInfo(target).fileName());
    // One name a folder, and a short one whatever the folder's name.
    stageName = ".paillier-staged-"
            + QCryptographicHash::hash(base, QCryptographicHash::Sha256).toHex().left(16);
    parentFd = ::open(parentPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return fault(errno);
    // From here a signal removes the folders made, and later what is staged.
    cleanup.parentFd = parentFd;
    std::snprintf(cleanup.stageName, sizeof cleanup.stageName, "%s", stageName.constData());
    cleanup.madeCount = 0;
    for (const QString &path : made) {
        if (cleanup.madeCount < int(sizeof cleanup.made / sizeof *cleanup.made))
            cleanup.made[cleanup.madeCount++] = ::strdup(QFile::encodeName(path).constData());
    }
    cleanup.throughCount = 0;
    cleanup.staged = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    cleanupActive = 1;

    FileFault result = lock();
    if (!result.failed())
        result = removeStale();
    if (!result.failed())
        result = checkEarlier(replace);
    if (!result.failed()) {
        result = stage();
        // Where nothing can be made beside the folder, a folder with no
        // earlier set still takes the files one by one: at worst a failure
        // leaves it as empty of them as it was.
        if ((result.error == EACCES || result.error == EPERM || result.error == EROFS)
            && !earlierFound) {
            direct = true;
            return {};
        }
    }
    if (!result.failed())
        result = carryOver();
    return result;
}

// The folder that has the target's name once the lock is held: a run that
// was waiting for it while another exchanged folders holds a folder that
// is no longer there, and takes the lock of the one now there.
FileFault PackFolder::lock()
{
    if (const int error = injectedAt(Lock))
        return fault(error);
    for (int attempt = 0; attempt < 8; ++attempt) {
        closeFd(&targetFd);
        targetFd = ::openat(parentFd, base.constData(),
                            O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (targetFd < 0)
            return fault(errno);
        if (::flock(targetFd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            // A folder both runs made is the other's now.
            made.clear();
            unregister();
            return fault(error);
        }
        struct stat held = {};
        struct stat named = {};
        if (::fstat(targetFd, &held) == 0
            && ::fstatat(parentFd, base.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            // The folder's own protection holds for the set as for a file.
            if (::faccessat(targetFd, ".", W_OK, AT_EACCESS) != 0)
                return fault(errno == EROFS ? EROFS : EACCES);
            return {};
        }
    }
    return fault(EWOULDBLOCK);
}

// What a killed run left beside the folder: its set's files go, anything
// else it had taken from the folder goes back.
FileFault PackFolder::removeStale()
{
    const int stale = ::openat(parentFd, stageName.constData(),
                               O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (stale < 0)
        return errno == ENOENT ? FileFault() : fault(EEXIST);
    if (::flock(stale, LOCK_EX | LOCK_NB) != 0) {
        ::close(stale);
        return fault(EWOULDBLOCK);
    }
    for (const QByteArray &name : entriesOf(stale)) {
        const bool ours = names.contains(QFile::decodeName(name))
                || (name.startsWith(".paillier-") && name.endsWith(".part"));
        if (!ours && !existsAt(targetFd, name)) {
            ::renameat(stale, name.constData(), targetFd, name.constData());
            continue;
        }
        // A set's file, or the twin of a file the folder still holds.
        if (!isFolderAt(stale, name))
            ::unlinkat(stale, name.constData(), 0);
    }
    ::close(stale);
    if (::unlinkat(parentFd, stageName.constData(), AT_REMOVEDIR) != 0) {
        // Something the run cannot take out (a mount, a file it may not
        // remove): said as what it is, not as the folder's own fault.
        FileFault result = fault(errno == ENOTEMPTY ? EEXIST : errno);
        result.leftover = QFile::decodeName(parentPath + '/' + stageName);
        return result;
    }
    return {};
}

FileFault PackFolder::checkEarlier(bool replace)
{
    QStringList earlier;
    earlierModes.clear();
    for (const QString &name : names) {
        const QByteArray encoded = QFile::encodeName(name);
        const QString path = QDir(target).filePath(name);
        struct stat link = {};
        struct stat file = {};
        earlierModes.append(-1);
        if (::fstatat(targetFd, encoded.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        earlier.append(name);
        // A link that leads nowhere yet is written through all the same.
        if (::fstatat(targetFd, encoded.constData(), &file, 0) != 0)
            continue;
        if (S_ISDIR(file.st_mode))
            return fault(EISDIR);
        if (!S_ISREG(file.st_mode))
            return fault(EEXIST, path);
        if (::faccessat(targetFd, encoded.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
            return fault(EACCES, path);
        earlierModes.last() = int(file.st_mode & 07777);
    }
    earlierFound = !earlier.isEmpty();
    if (!replace && !earlier.isEmpty()) {
        FileFault result = fault(EEXIST);
        result.earlierPack = earlier;
        return result;
    }
    return {};
}

FileFault PackFolder::stage()
{
    // Beside the folder, in the folder above it, which says so when it is
    // that one which cannot be written.
    FileFault above = fault(injectedAt(Stage));
    above.folder = QDir::toNativeSeparators(QFile::decodeName(parentPath));
    if (above.failed())
        return above;
    if (::mkdirat(parentFd, stageName.constData(), 0700) != 0) {
        above.error = errno;
        return above;
    }
    staged = true;
    stageFd = ::openat(parentFd, stageName.constData(),
                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (stageFd < 0)
        return fault(errno);
    // Held until the end, so that a run that finds this folder under the
    // target's name after the exchange waits its turn.
    ::flock(stageFd, LOCK_EX | LOCK_NB);
    // The folder keeps its permissions, its group and, where root writes
    // it, its owner.
    struct stat folder = {};
    if (::fstat(targetFd, &folder) == 0) {
        if (::fchown(stageFd, folder.st_uid, folder.st_gid) != 0
            && ::fchown(stageFd, uid_t(-1), folder.st_gid) != 0) {
            // Not a member of the group: the user's own group stands.
        }
        ::fchmod(stageFd, folder.st_mode & 07777);
    }
    cleanup.staged = 1;
    return {};
}

// Every other entry of the folder into the staging folder: a file by a
// second link, so that it never leaves the folder; a subfolder, or a file
// that cannot be linked, just before the exchange.
FileFault PackFolder::carryOver()
{
    if (const int error = injectedAt(CarryOver))
        return fault(error);
    moved.clear();
    for (const QByteArray &name : entriesOf(targetFd)) {
        const QString decoded = QFile::decodeName(name);
        if (names.contains(decoded)) {
            // A link of the set's names stays a link, to be written through.
            char link[PATH_MAX + 1];
            const ssize_t length = ::readlinkat(targetFd, name.constData(), link, PATH_MAX);
            if (length < 0)
                continue;
            link[length] = 0;
            if (::symlinkat(link, stageFd, name.constData()) != 0)
                return fault(errno);
            continue;
        }
        if (isFolderAt(targetFd, name)
            || ::linkat(targetFd, name.constData(), stageFd, name.constData(), 0) != 0)
            moved.append(decoded);
    }
    return {};
}

FileFault PackFolder::write(int index, const QByteArray &bytes)
{
    if (const int error = injectedAt(WriteFile))
        return fault(error);
    if (direct) {
        QString temporary;
        const FileFault written = writeTemporary(target, bytes, -1, &temporary);
        if (written.failed())
            return fault(written.error);
        addThrough(temporary, QDir(target).filePath(names.at(index)));
        return {};
    }
    const QString stagePath = QFile::decodeName(parentPath + '/' + stageName);
    const QString path = stagePath + QLatin1Char('/') + names.at(index);
    const QFileInfo file(path);
    QString destination = path;
    int mode = earlierModes.value(index, -1);
    if (file.isSymLink()) {
        destination = file.symLinkTarget();
        struct stat status = {};
        mode = ::stat(QFile::encodeName(destination).constData(), &status) == 0
                ? int(status.st_mode & 07777)
                : -1;
    }
    // A link that leads back into the folder is written in the staging
    // folder, whose files become the folder's at the exchange.
    if (QFileInfo(QFileInfo(destination).absolutePath()).canonicalFilePath() == target)
        destination = stagePath + QLatin1Char('/') + QFileInfo(destination).fileName();
    const QString folder = QFileInfo(destination).absolutePath();
    QString temporary;
    FileFault written = writeTemporary(folder, bytes, mode, &temporary);
    if (written.failed()) {
        // The staging folder's hidden name would mean nothing to the user.
        written.folder = folder == stagePath ? shown : QDir::toNativeSeparators(folder);
        return written;
    }
    if (folder == stagePath) {
        if (::rename(QFile::encodeName(temporary).constData(),
                     QFile::encodeName(destination).constData())
            != 0) {
            const int error = errno;
            QFile::remove(temporary);
            return fault(error);
        }
        return {};
    }
    // Outside the folder: put in place right after the exchange.
    addThrough(temporary, destination);
    return {};
}

void PackFolder::addThrough(const QString &temporary, const QString &destination)
{
    throughs.append({ temporary, destination, QString() });
    if (cleanup.throughCount < int(sizeof cleanup.through / sizeof *cleanup.through)) {
        cleanup.through[cleanup.throughCount] = ::strdup(QFile::encodeName(temporary).constData());
        std::atomic_signal_fence(std::memory_order_seq_cst);
        cleanup.throughCount = cleanup.throughCount + 1;
    }
}

FileFault PackFolder::place()
{
    setPlacing(true);
    FileFault result = direct ? writeThrough() : exchange();
    if (result.error == EOPNOTSUPP && !earlierFound) {
        // No earlier set to mix with: the staged files move in one by one.
        const QString stagePath = QFile::decodeName(parentPath + '/' + stageName);
        for (const QString &name : names)
            throughs.append({ stagePath + QLatin1Char('/') + name, QDir(target).filePath(name),
                              QString() });
        result = writeThrough();
    } else if (!direct && !result.failed()) {
        result = writeThrough();
        if (result.failed()) {
            // Back as it was: the earlier set under the folder's name.
            if (::syscall(SYS_renameat2, parentFd, stageName.constData(), parentFd,
                          base.constData(), RENAME_EXCHANGE)
                == 0) {
                exchanged = false;
                moveBack();
            }
        }
    }
    if (!result.failed()) {
        syncFolder(parentFd);
        syncFolder(targetFd);
        // The earlier set, under the staging name now; should it stay, the
        // next run into the folder removes it.
        if (exchanged && injectedAt(Clear) == 0) {
            clearFolder(targetFd);
            ::unlinkat(parentFd, stageName.constData(), AT_REMOVEDIR);
        }
        unregister();
    }
    setPlacing(false);
    return result;
}

FileFault PackFolder::exchange()
{
    for (const QString &name : moved) {
        const QByteArray encoded = QFile::encodeName(name);
        if (::renameat(targetFd, encoded.constData(), stageFd, encoded.constData()) != 0) {
            const int error = errno;
            moveBack();
            return fault(error);
        }
    }
    int error = injectedAt(Exchange);
    if (error == 0
        && ::syscall(SYS_renameat2, parentFd, stageName.constData(), parentFd, base.constData(),
                     RENAME_EXCHANGE)
                != 0)
        error = errno;
    if (error != 0) {
        moveBack();
        // Where folders cannot change names in one step, file by file would
        // mix the sets at the first failure.
        // A mount point cannot change its name either.
        return fault(error == EINVAL || error == ENOSYS || error == EBUSY ? EOPNOTSUPP : error);
    }
    exchanged = true;
    return {};
}

// The subfolders taken across before an exchange that did not happen.
bool PackFolder::moveBack()
{
    bool all = true;
    for (const QString &name : moved) {
        const QByteArray encoded = QFile::encodeName(name);
        if (existsAt(stageFd, encoded) && !existsAt(targetFd, encoded))
            all = ::renameat(stageFd, encoded.constData(), targetFd, encoded.constData()) == 0
                    && all;
    }
    return all;
}

// Files the set's links point to outside the folder, each kept by a second
// link until all are in place, so that a failure puts the earlier ones
// back.
FileFault PackFolder::writeThrough()
{
    int error = 0;
    int done = 0;
    for (; done < throughs.size(); ++done) {
        if ((error = injectedAt(WriteThrough)) != 0)
            break;
        Through &through = throughs[done];
        const QByteArray targetName = QFile::encodeName(through.target);
        if (QFileInfo::exists(through.target)) {
            through.backup = QFileInfo(through.target).absolutePath()
                    + QStringLiteral("/.paillier-%1.old")
                              .arg(QRandomGenerator::global()->generate(), 0, 16);
            if (::link(targetName.constData(), QFile::encodeName(through.backup).constData())
                != 0) {
                error = errno;
                through.backup.clear();
                break;
            }
        }
        if (::rename(QFile::encodeName(through.temporary).constData(), targetName.constData())
            != 0) {
            error = errno;
            break;
        }
    }
    for (int i = 0; i < throughs.size(); ++i) {
        const Through &through = throughs.at(i);
        if (through.backup.isEmpty())
            continue;
        const QByteArray backup = QFile::encodeName(through.backup);
        if (error != 0 && i < done)
            ::rename(backup.constData(), QFile::encodeName(through.target).constData());
        else
            ::unlink(backup.constData());
    }
    if (error != 0) {
        for (int i = 0; i < done; ++i) {
            if (throughs.at(i).backup.isEmpty())
                QFile::remove(throughs.at(i).target);
        }
        return fault(error);
    }
    return {};
}

void PackFolder::unregister()
{
    cleanupActive = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    for (int i = 0; i < cleanup.madeCount; ++i)
        std::free(const_cast<char *>(cleanup.made[i]));
    for (int i = 0; i < cleanup.throughCount; ++i)
        std::free(const_cast<char *>(cleanup.through[i]));
    cleanup.madeCount = 0;
    cleanup.throughCount = 0;
    cleanup.staged = 0;
}

void PackFolder::removeStagedOnSignals()
{
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : cleanedSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : cleanedSignals) {
        struct sigaction previous = {};
        // A signal the caller was told to ignore (nohup) stays ignored.
        if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
}

void PackFolder::removeOnSignals(const QByteArray &folder)
{
    std::snprintf(runFolder, sizeof runFolder, "%s", folder.constData());
}

void PackFolder::injectFaults(const Fault &fault)
{
    injected = fault;
}
