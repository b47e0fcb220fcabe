// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "wholefile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FileFault", text);
}

// Over a file-size limit the system stops a write with SIGXFSZ, which ends
// the program unless ignored; ignored, the write fails with EFBIG and the
// student is told. The signal's handling is put back on leaving.
class FileSizeSignalIgnored
{
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        kept = sigaction(SIGXFSZ, &ignore, &previous) == 0;
    }
    ~FileSizeSignalIgnored()
    {
        if (kept)
            sigaction(SIGXFSZ, &previous, nullptr);
    }
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

private:
    struct sigaction previous = {};
    bool kept = false;
};

// A short name of ASCII letters, whatever the final name: a name the file
// system refuses is found at the rename, after which there is nothing to
// clean up but this file.
int createBeside(const QByteArray &folder, QByteArray *name)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        *name = folder + "/.paillier-"
                + QByteArray::number(QRandomGenerator::global()->generate(), 16) + ".part";
        const int file = ::open(name->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

// A write may take fewer bytes than it was given; the rest is written again,
// and a write that takes none says why in errno (no space, the file-size
// limit, an I/O error).
bool writeAll(int file, const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written =
                ::write(file, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (written == 0) {
            errno = EIO;
            return false;
        }
        done += written;
    }
    return true;
}

// So that the rename, not only the bytes, outlives a power cut; a folder
// that cannot be synced still holds the file.
void syncFolder(const QByteArray &folder)
{
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

FileFault writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QFileInfo chosen(path);
    const QString target = chosen.isSymLink() ? chosen.symLinkTarget() : chosen.absoluteFilePath();
    FileFault fault;
    fault.folder = QFileInfo(target).absolutePath();
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folderName = QFile::encodeName(fault.folder);

    struct stat replaced = {};
    const bool replacing = ::stat(targetName.constData(), &replaced) == 0;
    if (replacing && !S_ISREG(replaced.st_mode)) {
        fault.error = S_ISDIR(replaced.st_mode) ? EISDIR : EEXIST;
        fault.existing = S_ISDIR(replaced.st_mode) ? QString() : target;
        return fault;
    }
    if (replacing && ::faccessat(AT_FDCWD, targetName.constData(), W_OK, AT_EACCESS) != 0
        && errno == EACCES) {
        fault.error = EACCES;
        fault.existing = target;
        return fault;
    }

    QString temporary;
    const FileFault written = writeTemporary(
            fault.folder, bytes, replacing ? int(replaced.st_mode & 07777) : -1, &temporary);
    if (written.failed())
        return written;
    const QByteArray temporaryName = QFile::encodeName(temporary);
    if (::rename(temporaryName.constData(), targetName.constData()) != 0) {
        fault.error = errno;
        ::unlink(temporaryName.constData());
        return fault;
    }
    syncFolder(folderName);
    return fault;
}

FileFault writeTemporary(const QString &folder, const QByteArray &bytes, int mode,
                         QString *temporary)
{
    FileFault fault;
    fault.folder = folder;
    const QByteArray folderName = QFile::encodeName(folder);
    const FileSizeSignalIgnored signalIgnored;
    QByteArray name;
    const int file = createBeside(folderName, &name);
    if (file < 0) {
        fault.error = errno == EEXIST ? EIO : errno;
        return fault;
    }
    int error = 0;
    if (!writeAll(file, bytes) || ::fsync(file) != 0)
        error = errno;
    if (error == 0 && mode >= 0)
        ::fchmod(file, mode_t(mode));
    if (::close(file) != 0 && error == 0)
        error = errno;
    if (error != 0) {
        ::unlink(name.constData());
        fault.error = error;
        return fault;
    }
    *temporary = QFile::decodeName(name);
    return fault;
}

bool FileFault::concernsName() const
{
    return error == ENAMETOOLONG || error == EINVAL || error == EILSEQ;
}

QString FileFault::reason() const
{
    if (!earlierPack.isEmpty())
        return tr("в папке «%1» уже лежит набор вариантов (%2)")
                .arg(folder, earlierPack.join(QLatin1String(", ")));
    if (!leftover.isEmpty())
        return tr("папку «%1», оставшуюся от прерванного запуска, не удалось убрать; уберите её "
                  "и повторите")
                .arg(leftover);
    if (!existing.isEmpty() && error == EACCES)
        return tr("файл «%1» защищён от записи").arg(existing);
    if (!existing.isEmpty() && error == EEXIST)
        return tr("«%1» — не обычный файл, а устройство или канал, и заменять его отчётом "
                  "нельзя")
                .arg(existing);
    switch (error) {
    case 0:
        return QString();
    case ENOSPC:
        return tr("на диске, где папка «%1», не осталось места").arg(folder);
    case EDQUOT:
        return tr("в папке «%1» исчерпана ваша дисковая квота").arg(folder);
    case EFBIG:
        return tr("отчёт больше, чем разрешено записывать в один файл (ограничение размера "
                  "файла)");
    case EACCES:
    case EPERM:
        return tr("нет права записывать в папку «%1»").arg(folder);
    case EROFS:
        return tr("папка «%1» на диске, доступном только для чтения").arg(folder);
    case ENOENT:
        return tr("папки «%1» нет").arg(folder);
    case ENOTDIR:
        return tr("в пути «%1» вместо папки стоит файл").arg(folder);
    case ENAMETOOLONG:
        return tr("имя файла длиннее, чем принимает файловая система папки «%1»").arg(folder);
    case EINVAL:
    case EILSEQ:
        return tr("файловая система папки «%1» не принимает такое имя файла").arg(folder);
    case EISDIR:
        return tr("под этим именем в папке «%1» уже есть папка").arg(folder);
    case EIO:
        return tr("диск, где папка «%1», сообщил об ошибке записи").arg(folder);
    case EBUSY:
    case ETXTBSY:
        return tr("файл в папке «%1» занят другой программой или системой").arg(folder);
    case EWOULDBLOCK:
        return tr("в папку «%1» сейчас пишет другой запуск программы; повторите, когда он "
                  "закончит")
                .arg(folder);
    case EOPNOTSUPP:
        return tr("папку «%1» нельзя заменить другой одним шагом (так бывает на сетевых "
                  "дисках и с точками монтирования), а по файлам новый набор смешался бы с "
                  "прежним")
                .arg(folder);
    case ELOOP:
        return tr("в пути «%1» символические ссылки ведут по кругу").arg(folder);
    case EMLINK:
    case ENOTEMPTY:
    case EEXIST:
        return tr("в папке «%1» что-то мешает положить файлы").arg(folder);
    case EXDEV:
        return tr("файлы из папки «%1» ведут на другой диск").arg(folder);
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return tr("системе не хватило ресурсов (памяти или открытых файлов)");
    case ESTALE:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case ENOTCONN:
        return tr("сетевой диск, где папка «%1», не отвечает").arg(folder);
    }
    // Glibc has no Russian texts on many machines: its English would stand
    // alone in a Russian message, so the number stands instead.
    return tr("файл в папке «%1» не записан (ошибка системы номер %2)").arg(folder).arg(error);
}
