// SPDX-FileCopyrightText: 2026 Seed 7dcfeea5 maintainers
// SPDX-License-Identifier: MIT
#include "filesizelimit.h"
#include "wholefile.h"

#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <optional>
#include <vector>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// writeWholeFile: a file written whole or not at all, whatever stops the
// write, and the reason said in Russian from the kind of error.
class tst_wholefile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void writesTheBytes();
    void replacesAFileAndKeepsItsPermissions();
    void writesThroughASymbolicLink();
    void fileSizeLimitKeepsTheOldFile_data();
    void fileSizeLimitKeepsTheOldFile();
    void readOnlyFolderKeepsTheOldFile();
    void writeProtectedFileIsKept();
    void onlyAFileIsReplaced();
    void unusablePlaces_data();
    void unusablePlaces();
    void names_data();
    void names();
    void reasons_data();
    void reasons();

private:
    // What the folder holds, hidden files included: no half-written file
    // may be left beside the report.
    QStringList entries() const;
    static QByteArray contents(const QString &path);
    static QByteArray report(int size);

    std::unique_ptr<QTemporaryDir> folder;
};

namespace {

// Another user's eyes on the files, for root, whom no folder's permissions
// stop: the effective user, group and groups become nobody's and back.
class AsNobody
{
public:
    AsNobody()
    {
        if (geteuid() != 0)
            return;
        groups.resize(getgroups(0, nullptr));
        if (getgroups(int(groups.size()), groups.data()) < 0)
            return;
        group = getegid();
        changed = setgroups(0, nullptr) == 0 && setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~AsNobody()
    {
        if (group == gid_t(-1))
            return;
        if ((geteuid() != 0 && seteuid(0) != 0) || setegid(group) != 0
            || setgroups(groups.size(), groups.data()) != 0)
            qFatal("cannot become root again");
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

    bool stopsWrites() const { return changed || geteuid() != 0; }

private:
    std::vector<gid_t> groups;
    gid_t group = gid_t(-1);
    bool changed = false;
};

// The write as a user that folder and file permissions stop; nothing where
// such a user cannot be had.
std::optional<FileFault> writeAsNobody(const QString &path, const QByteArray &bytes)
{
    const AsNobody nobody;
    if (!nobody.stopsWrites())
        return std::nullopt;
    return writeWholeFile(path, bytes);
}

} // namespace

void tst_wholefile::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

QStringList tst_wholefile::entries() const
{
    return QDir(folder->path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
}

QByteArray tst_wholefile::contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Bytes that no two sizes share a prefix of: a truncated copy never passes
// for a whole one.
QByteArray tst_wholefile::report(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; i < size; ++i)
        bytes.append(char('a' + (i * 7 + size) % 26));
    return bytes;
}

void tst_wholefile::writesTheBytes()
{
    const QString path = folder->filePath(QStringLiteral("report.pdf"));
    const QByteArray bytes = report(100000);
    const FileFault fault = writeWholeFile(path, bytes);
    QVERIFY2(!fault.failed(), qPrintable(fault.reason()));
    QCOMPARE(fault.reason(), QString());
    QCOMPARE(contents(path), bytes);
    QCOMPARE(entries(), QStringList { QStringLiteral("report.pdf") });
    // A new file gets the permissions that the umask leaves, as any file.
    const mode_t mask = umask(0);
    umask(mask);
    struct stat written = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &written), 0);
    QCOMPARE(written.st_mode & 07777, 0666 & ~mask);
}

void tst_wholefile::replacesAFileAndKeepsItsPermissions()
{
    const QString path = folder->filePath(QStringLiteral("report.pdf"));
    QVERIFY(!writeWholeFile(path, report(10)).failed());
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0640), 0);
    const QByteArray bytes = report(54947);
    QVERIFY(!writeWholeFile(path, bytes).failed());
    QCOMPARE(contents(path), bytes);
    struct stat written = {};
    QCOMPARE(stat(QFile::encodeName(path).constData(), &written), 0);
    QCOMPARE(written.st_mode & 07777, mode_t(0640));
    QCOMPARE(entries(), QStringList { QStringLiteral("report.pdf") });
}

void tst_wholefile::writesThroughASymbolicLink()
{
    const QString target = folder->filePath(QStringLiteral("target.pdf"));
    const QString link = folder->filePath(QStringLiteral("link.pdf"));
    QVERIFY(!writeWholeFile(target, report(10)).failed());
    QVERIFY(QFile::link(target, link));
    const QByteArray bytes = report(2000);
    QVERIFY(!writeWholeFile(link, bytes).failed());
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(contents(target), bytes);
}

void tst_wholefile::fileSizeLimitKeepsTheOldFile_data()
{
    QTest::addColumn<int>("limit");
    // Under every limit below the new file's size, 54 947 bytes like the
    // guide's report, where Qt 5.15's QSaveFile used to keep a truncated
    // file at some (44 and 48 KiB) and not at others.
    for (const int kib : { 0, 8, 16, 40, 44, 48, 52 })
        QTest::newRow(qPrintable(QStringLiteral("%1 KiB").arg(kib))) << kib * 1024;
    QTest::newRow("one byte short") << 54946;
}

// ulimit -f: the first write takes what fits below the limit, the next one
// says EFBIG; the earlier report stays byte for byte.
void tst_wholefile::fileSizeLimitKeepsTheOldFile()
{
    QFETCH(int, limit);
    const QString path = folder->filePath(QStringLiteral("report.pdf"));
    const QByteArray earlier = report(20000);
    QVERIFY(!writeWholeFile(path, earlier).failed());
    FileFault fault;
    {
        const FileSizeLimit sizeLimit { rlim_t(limit) };
        QVERIFY(sizeLimit.isSet());
        fault = writeWholeFile(path, report(54947));
    }
    QVERIFY(fault.failed());
    QCOMPARE(fault.error, EFBIG);
    QVERIFY2(fault.reason().contains(QString::fromUtf8("ограничение размера файла")),
             qPrintable(fault.reason()));
    QCOMPARE(contents(path), earlier);
    QCOMPARE(entries(), QStringList { QStringLiteral("report.pdf") });
    // The writer puts the signal's handling back as it found it.
    struct sigaction now = {};
    QCOMPARE(sigaction(SIGXFSZ, nullptr, &now), 0);
    QVERIFY(now.sa_handler == SIG_DFL);
}

// A folder the student may not write to: nothing in it changes, and the
// reason is said in Russian, with the folder.
void tst_wholefile::readOnlyFolderKeepsTheOldFile()
{
    // Open to nobody on the way, closed to writing at the end.
    QVERIFY(QFile::setPermissions(folder->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther));
    const QString readOnly = folder->filePath(QStringLiteral("read-only"));
    QVERIFY(QDir().mkdir(readOnly));
    const QString path = readOnly + QStringLiteral("/report.pdf");
    const QByteArray earlier = report(3000);
    QVERIFY(!writeWholeFile(path, earlier).failed());
    // The file itself open to writing: the folder is what stops it.
    QVERIFY(QFile::setPermissions(path,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ReadOther | QFileDevice::WriteOther));
    QVERIFY(QFile::setPermissions(readOnly,
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadOther | QFileDevice::ExeOther));
    // So that the folder can be removed whatever happens below.
    const auto writable = qScopeGuard([readOnly] {
        QFile::setPermissions(
                readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    const std::optional<FileFault> fault = writeAsNobody(path, report(5000));
    if (!fault)
        QSKIP("running as root, and the effective user cannot be changed to nobody");
    QCOMPARE(fault->error, EACCES);
    QCOMPARE(fault->reason(), QString::fromUtf8("нет права записывать в папку «%1»").arg(readOnly));
    QCOMPARE(contents(path), earlier);
    QCOMPARE(QDir(readOnly).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList { QStringLiteral("report.pdf") });
}

// A file the user may not write to is not replaced, though its folder would
// let it be, as QSaveFile refused it.
void tst_wholefile::writeProtectedFileIsKept()
{
    QVERIFY(QFile::setPermissions(folder->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString path = folder->filePath(QStringLiteral("report.pdf"));
    const QByteArray earlier = report(3000);
    QVERIFY(!writeWholeFile(path, earlier).failed());
    QCOMPARE(chmod(QFile::encodeName(path).constData(), 0444), 0);
    const std::optional<FileFault> fault = writeAsNobody(path, report(5000));
    if (!fault)
        QSKIP("running as root, and the effective user cannot be changed to nobody");
    QCOMPARE(fault->error, EACCES);
    QCOMPARE(fault->reason(), QString::fromUtf8("файл «%1» защищён от записи").arg(path));
    QCOMPARE(contents(path), earlier);
    QCOMPARE(entries(), QStringList { QStringLiteral("report.pdf") });
}

// Not a device, even for root: a link to /dev/null leaves it alone.
void tst_wholefile::onlyAFileIsReplaced()
{
    const QString link = folder->filePath(QStringLiteral("null.pdf"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    const FileFault fault = writeWholeFile(link, report(10));
    QCOMPARE(fault.error, EEXIST);
    QCOMPARE(fault.reason(),
             QString::fromUtf8("«/dev/null» — не обычный файл, а устройство или канал, и заменять "
                               "его отчётом нельзя"));
    QVERIFY(!fault.concernsName());
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    QCOMPARE(entries(), QStringList { QStringLiteral("null.pdf") });
}

void tst_wholefile::unusablePlaces_data()
{
    // Places that stop root too.
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder")
            << "missing/report.pdf"
            << "missing" << int(ENOENT) << QString::fromUtf8("папки «%1» нет");
    QTest::newRow("a file in the path")
            << "file/report.pdf"
            << "file" << int(ENOTDIR) << QString::fromUtf8("в пути «%1» вместо папки стоит файл");
    QTest::newRow("a folder by that name")
            << "folder"
            << "" << int(EISDIR)
            << QString::fromUtf8("под этим именем в папке «%1» уже есть папка");
}

void tst_wholefile::unusablePlaces()
{
    QFETCH(QString, place);
    QFETCH(QString, folder);
    QFETCH(int, error);
    QFETCH(QString, reason);
    QVERIFY(!writeWholeFile(this->folder->filePath(QStringLiteral("file")), report(5)).failed());
    QVERIFY(QDir(this->folder->path()).mkdir(QStringLiteral("folder")));
    const QStringList before = entries();
    const FileFault fault = writeWholeFile(this->folder->filePath(place), report(100));
    QCOMPARE(fault.error, error);
    const QString where = QDir::cleanPath(this->folder->filePath(folder));
    QCOMPARE(fault.folder, where);
    QCOMPARE(fault.reason(), reason.arg(where));
    QVERIFY(!fault.concernsName());
    QCOMPARE(entries(), before);
}

void tst_wholefile::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("taken");
    QTest::newRow("255 bytes") << QString(251, QLatin1Char('x')) + QStringLiteral(".pdf") << true;
    QTest::newRow("256 bytes") << QString(252, QLatin1Char('x')) + QStringLiteral(".pdf") << false;
    // Two bytes a letter in UTF-8.
    QTest::newRow("Cyrillic, 255 bytes")
            << QString(125, QChar(0x0436)) + QStringLiteral("x.pdf") << true;
    QTest::newRow("Cyrillic, 256 bytes")
            << QString(126, QChar(0x0436)) + QStringLiteral(".pdf") << false;
    QTest::newRow("quote") << QStringLiteral("a\"b'c.pdf") << true;
    QTest::newRow("newline") << QStringLiteral("a\nb.pdf") << true;
    QTest::newRow("markup") << QStringLiteral("<u>report.pdf") << true;
}

// The file system decides what a name may be; the writer adds nothing to it,
// and its own file beside the report has a short name of its own.
void tst_wholefile::names()
{
    QFETCH(QString, name);
    QFETCH(bool, taken);
    const QString path = folder->filePath(name);
    const FileFault fault = writeWholeFile(path, report(1000));
    QCOMPARE(!fault.failed(), taken);
    if (!taken) {
        QCOMPARE(fault.error, ENAMETOOLONG);
        QVERIFY(fault.concernsName());
        QCOMPARE(fault.reason(),
                 QString::fromUtf8("имя файла длиннее, чем принимает файловая система папки «%1»")
                         .arg(folder->path()));
        QCOMPARE(entries(), QStringList());
        return;
    }
    QCOMPARE(entries(), QStringList { name });
    QCOMPARE(contents(path), report(1000));
    // Over the earlier file too, where a temporary name made longer than the
    // report's own would not fit.
    QVERIFY(!writeWholeFile(path, report(2000)).failed());
    QCOMPARE(entries(), QStringList { name });
    QCOMPARE(contents(path), report(2000));
}

void tst_wholefile::reasons_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("concernsName");
    const auto row = [](const char *name, int error, const char *reason,
                        bool concernsName = false) {
        QTest::newRow(name) << error << QString::fromUtf8(reason) << concernsName;
    };
    row("no space", ENOSPC, "на диске, где папка «/media/флешка», не осталось места");
    row("quota", EDQUOT, "в папке «/media/флешка» исчерпана ваша дисковая квота");
    row("file-size limit", EFBIG,
        "отчёт больше, чем разрешено записывать в один файл (ограничение размера файла)");
    row("no permission", EACCES, "нет права записывать в папку «/media/флешка»");
    row("not permitted", EPERM, "нет права записывать в папку «/media/флешка»");
    row("read-only", EROFS, "папка «/media/флешка» на диске, доступном только для чтения");
    row("missing folder", ENOENT, "папки «/media/флешка» нет");
    row("file in the path", ENOTDIR, "в пути «/media/флешка» вместо папки стоит файл");
    row("name too long", ENAMETOOLONG,
        "имя файла длиннее, чем принимает файловая система папки «/media/флешка»", true);
    row("character refused", EINVAL,
        "файловая система папки «/media/флешка» не принимает такое имя файла", true);
    row("encoding refused", EILSEQ,
        "файловая система папки «/media/флешка» не принимает такое имя файла", true);
    row("a folder", EISDIR, "под этим именем в папке «/media/флешка» уже есть папка");
    row("input/output", EIO, "диск, где папка «/media/флешка», сообщил об ошибке записи");
    row("busy", EBUSY, "файл в папке «/media/флешка» занят другой программой или системой");
    row("another run", EWOULDBLOCK,
        "в папку «/media/флешка» сейчас пишет другой запуск программы; повторите, когда он "
        "закончит");
    row("no exchange", EOPNOTSUPP,
        "папку «/media/флешка» нельзя заменить другой одним шагом (так бывает на сетевых "
        "дисках и с точками монтирования), а по файлам новый набор смешался бы с прежним");
    row("network", ESTALE, "сетевой диск, где папка «/media/флешка», не отвечает");
}

// Each kind of failure in the student's language, by the program itself,
// whatever the system's locale; where no kind fits, the error's number, not
// the system's English.
void tst_wholefile::reasons()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(bool, concernsName);
    const FileFault fault { error, QString::fromUtf8("/media/флешка"), QString(), {}, QString() };
    QVERIFY(fault.failed());
    QCOMPARE(fault.reason(), reason);
    QCOMPARE(fault.concernsName(), concernsName);
    QVERIFY(!fault.reason().contains(QString::fromLocal8Bit(std::strerror(error))));

    const FileFault unknown { ENOEXEC, QStringLiteral("/tmp"), QString(), {}, QString() };
    QCOMPARE(unknown.reason(),
             QString::fromUtf8("файл в папке «/tmp» не записан (ошибка системы номер %1)")
                     .arg(ENOEXEC));
    QCOMPARE(FileFault().reason(), QString());
}

QTEST_GUILESS_MAIN(tst_wholefile)
#include "tst_wholefile.moc"
