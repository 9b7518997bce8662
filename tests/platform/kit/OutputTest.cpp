// What leaves the program: files written safely, DXF and SVG.
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <sstream>

#include "base/Scope.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbArc.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbPolyline.h"
#include "kit/db/entities/OdDbProxyEntity.h"
#include "kit/gi/Palette.h"
#include "kit/gi/TextLayout.h"
#include "kit/io/DxfWriter.h"
#include "kit/io/FileAccess.h"
#include "kit/io/SvgWriter.h"
#include "support/DrawingTest.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;
using P = OdGePoint3d;

TEST(FileAccessTest, EachFailingOperationLeavesTheOldFileAndNothingElse) {
  TemporaryFolder folder;
  const std::string file = folder.path("门.kyd");
  setFileContents(file, "old");
  using enum FileOperation;
  for (const FileOperation failing : {kCreate, kWrite, kSync, kClose, kRename}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const ScopedValue<decltype(fileFaultInjector)> fault(
        fileFaultInjector, [&](FileOperation operation) { return operation == failing ? ENOSPC : 0; });
    EXPECT_THAT([&] { writeFileSafely(fromUtf8(file), "new"); },
                ThrowsMessage<OdError>(AllOf(HasSubstr(file), HasSubstr("No space left"))));
    EXPECT_EQ(fileContents(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
  }
}

TEST(FileAccessTest, ReplacingKeepsLinksAndPermissions) {
  TemporaryFolder folder;
  setFileContents(folder.path("real"), "old");
  const auto secret = fs::perms::owner_read | fs::perms::owner_write;
  fs::permissions(folder.path("real"), secret);
  fs::create_symlink("real", folder.path("link"));
  const std::string bytes = std::string(100000, '\0') + "end";
  writeFileSafely(fromUtf8(folder.path("link")), bytes);
  EXPECT_EQ(readWholeFile(fromUtf8(folder.path("real"))), bytes);
  EXPECT_EQ(fs::status(folder.path("real")).permissions(), secret);
}

TEST(FileAccessTest, ALinkToNoFileYetIsKeptAndItsTargetWritten) {
  TemporaryFolder folder;
  fs::create_directory(folder.path("sub"));
  fs::create_symlink("nowhere.kyd", folder.path("dangling"));
  fs::create_symlink("../sub/end.kyd", folder.path("sub/first"));
  fs::create_symlink("sub/first", folder.path("chain"));
  const std::pair<std::string, std::string> cases[] = {{"dangling", "nowhere.kyd"}, {"chain", "sub/end.kyd"}};
  for (const auto& [link, target] : cases) {
    writeFileSafely(fromUtf8(folder.path(link)), link);
    EXPECT_TRUE(fs::is_symlink(folder.path(link))) << link;
    EXPECT_EQ(fileContents(folder.path(target)), link);
  }
  fs::create_symlink("loop", folder.path("loop"));
  EXPECT_THAT([&] { writeFileSafely(fromUtf8(folder.path("loop")), "x"); },
              ThrowsMessage<OdError>(HasSubstr("Too many levels of symbolic links")));
  EXPECT_TRUE(fs::is_symlink(folder.path("loop")));
}

TEST(FileAccessTest, ReplacingKeepsTheOwnerAndGroupWhereTheProcessMayGiveThem) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  TemporaryFolder folder;
  const std::string file = folder.path("theirs.kyd");
  setFileContents(file, "old");
  constexpr uid_t kOwner = 12345;
  constexpr gid_t kGroup = 23456;
  ASSERT_EQ(chown(file.c_str(), kOwner, kGroup), 0);
  ASSERT_EQ(chmod(file.c_str(), 0644), 0);
  writeFileSafely(fromUtf8(file), "new");
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kOwner);
  EXPECT_EQ(status.st_gid, kGroup);
  EXPECT_EQ(status.st_mode & ACCESSPERMS, 0644U);
  EXPECT_EQ(fileContents(file), "new");
}

TEST(FileAccessTest, NamesKeepBytesThatAreNotUtf8) {
  TemporaryFolder folder;
  for (const std::string name : {"caf\xE9.kyd", "caf\xE8.kyd", "\xFF\xFE.kyd"}) {
    writeFileSafely(fromSystemText(folder.path(name)), name);
  }
  for (const std::string name : {"caf\xE9.kyd", "caf\xE8.kyd", "\xFF\xFE.kyd"}) {
    EXPECT_EQ(fileContents(folder.path(name)), name);
    EXPECT_EQ(readWholeFile(fromSystemText(folder.path(name))), name);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 3);
}

TEST(FileAccessTest, OnlyTheOwnerCanReadAReplacingTemporaryUntilItTakesTheOldPermissions) {
  const mode_t mask = umask(S_IWGRP | S_IWOTH);
  const ScopeExit restoreMask([&] { umask(mask); });
  const mode_t newFile = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
  const std::pair<std::optional<mode_t>, mode_t> cases[] = {
      {std::nullopt, newFile},
      {S_IRUSR | S_IWUSR | S_IRGRP, S_IRUSR | S_IWUSR | S_IRGRP},
      {S_IRWXU | S_IRWXG | S_IRWXO, S_IRWXU | S_IRWXG | S_IRWXO},
  };
  for (const auto& [oldMode, finalMode] : cases) {
    SCOPED_TRACE(oldMode.value_or(0));
    TemporaryFolder folder;
    const std::string file = folder.path("drawing.kyd");
    if (oldMode) {
      setFileContents(file, "old");
      ASSERT_EQ(chmod(file.c_str(), *oldMode), 0);
    }
    std::optional<mode_t> whileWriting;
    const ScopedValue<decltype(fileFaultInjector)> watch(fileFaultInjector, [&](FileOperation operation) {
      for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        struct stat status {};
        if (operation == FileOperation::kWrite && entry.path().extension() == ".tmp" &&
            stat(entry.path().c_str(), &status) == 0) {
          whileWriting = status.st_mode & ACCESSPERMS;
        }
      }
      return 0;
    });
    writeFileSafely(fromUtf8(file), "new");
    // A new file has its own permissions from the start.
    EXPECT_EQ(whileWriting, oldMode ? S_IRUSR | S_IWUSR : newFile);
    struct stat status {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & ACCESSPERMS, finalMode);
    EXPECT_EQ(fileContents(file), "new");
  }
}

// A folder's default ACL, in the form in which the system stores it: read and write for the owner and the
// group, nothing for others.
std::string defaultAcl() {
  struct Entry {
    std::uint16_t tag, permissions;
    std::uint32_t id;
  };
  constexpr std::uint32_t kVersion = 2, kNoId = ~0U;
  constexpr std::uint16_t kOwner = 0x01, kGroup = 0x04, kOthers = 0x20, kReadWrite = 6;
  const Entry entries[] = {{kOwner, kReadWrite, kNoId}, {kGroup, kReadWrite, kNoId}, {kOthers, 0, kNoId}};
  std::string acl(reinterpret_cast<const char*>(&kVersion), sizeof kVersion);
  return acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
}

TEST(FileAccessTest, ANewFileTakesWhatTheFolderGivesInsteadOfTheUmask) {
  const mode_t mask = umask(S_IRWXG | S_IRWXO);
  const ScopeExit restoreMask([&] { umask(mask); });
  TemporaryFolder folder;
  const std::string acl = defaultAcl();
  if (setxattr(folder.path().c_str(), "system.posix_acl_default", acl.data(), acl.size(), 0) != 0) {
    GTEST_SKIP() << "the file system has no access control lists";
  }
  const std::string file = folder.path("shared.kyd");
  writeFileSafely(fromUtf8(file), "new");
  struct stat status {};
  ASSERT_EQ(stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & ACCESSPERMS, S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP);
}

// In a process that leaves the signal of the file size limit as it comes, as a host may.
[[noreturn]] void writeBeyondTheSizeLimit(const std::string& file) {
  std::signal(SIGXFSZ, SIG_DFL);
  constexpr rlim_t kLimit = 1000;
  const rlimit limit{kLimit, kLimit};
  setrlimit(RLIMIT_FSIZE, &limit);
  try {
    writeFileSafely(fromUtf8(file), std::string(2 * kLimit, 'x'));
  } catch (const OdError& error) {
    std::cerr << error.what();
    std::exit(fileContents(file) == "old" ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  std::exit(EXIT_FAILURE);
}

TEST(FileAccessTest, AFileBeyondTheSizeLimitFailsWithoutEndingTheProgram) {
  TemporaryFolder folder;
  const std::string file = folder.path("drawing.kyd");
  setFileContents(file, "old");
  EXPECT_EXIT(writeBeyondTheSizeLimit(file), testing::ExitedWithCode(EXIT_SUCCESS), "File too large");
}

TEST(FileAccessTest, OnlyRegularFilesAreReadOrReplaced) {
  TemporaryFolder folder;
  ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), S_IRWXU), 0);
  for (const std::string& path :
       {folder.path(), folder.path("pipe"), folder.path("no/such"), std::string()}) {
    EXPECT_THROW(readWholeFile(fromUtf8(path)), OdError) << path;
    EXPECT_THROW(writeFileSafely(fromUtf8(path), "x"), OdError) << path;
  }
}

using ExportTest = DrawingTest;

// "code=value" for each group, parted by blanks.
std::string groupsOf(const std::string& dxf) {
  std::istringstream lines(dxf);
  std::string groups;
  for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);) {
    groups += std::to_string(std::stoi(code)) + '=' + value + ' ';
  }
  return groups;
}

TEST_F(ExportTest, DxfHoldsBlocksReferencesAndVisibleGeometry) {
  const OdDbObjectId blockId = drawing.addBlock(L"门");
  addTo<OdDbArc>(blockId, P{1, 2}, 3.0, toRadians(300), toRadians(30));
  addTo<OdDbLine>(blockId)->setVisibility(OdDb::kInvisible);
  addTo<OdDbProxyEntity>(blockId);
  addTo<OdDbPolyline>(modelSpace, OdGePoint3dArray{{0, 0}, {1, 0}, {1, 0.5}}, true);
  addTo<OdDbPolyline>(modelSpace, OdGePoint3dArray{{5, 5}, {6, 7}}, false);
  addTo<OdDbLine>(modelSpace, P{8, 8}, P{8, 8});
  addTo<OdDbText>(modelSpace)->setTextString(L"a\n0\nEOF^한");
  const auto reference = addTo<OdDbBlockReference>(modelSpace);
  reference->setBlockTableRecord(blockId);
  reference->transformBy(OdGeMatrix3d::mirroring(P{2, 0}, P{2, 1}));

  const std::string groups = groupsOf(toDxf(drawing));
  EXPECT_THAT(groups,
              testing::StartsWith("0=SECTION 2=HEADER 9=$ACADVER 1=AC1009 9=$DWGCODEPAGE 3=ANSI_936 "));
  // 门 in the code page; 한 is not in it.
  EXPECT_THAT(groups, HasSubstr("3=\xC3\xC5 0=ARC 8=0 10=1 20=2 30=0 40=3 50=300 51=30 0=ENDBLK"));
  EXPECT_THAT(groups, HasSubstr("66=1 70=1 0=VERTEX"));
  EXPECT_THAT(groups, HasSubstr("10=1 20=0.5 30=0 0=SEQEND"));
  EXPECT_THAT(groups, HasSubstr("10=6 20=7 30=0 0=SEQEND 8=0 0=LINE 8=0 10=8 20=8 30=0 11=8 21=8"));
  EXPECT_THAT(groups, HasSubstr("1=a^J0^JEOF^ \\U+D55C "));
  EXPECT_THAT(groups, testing::EndsWith("0=INSERT 8=0 10=4 20=0 30=0 2=\xC3\xC5 41=-1 42=1 43=1 50=0 "
                                        "0=ENDSEC 0=EOF "));
}

TEST_F(ExportTest, DxfWithoutTheCodePageEscapesAllButAscii) {
  addTo<OdDbBlockReference>(modelSpace)->setBlockTableRecord(drawing.addBlock(L"门"));
  addTo<OdDbText>(modelSpace)->setTextString(L"é 한 a");
  const std::string groups = groupsOf(toDxf(drawing, "NO-SUCH-CODE-PAGE"));
  EXPECT_THAT(groups, AllOf(HasSubstr("2=\\U+95E8 "), HasSubstr("1=\\U+00E9 \\U+D55C a ")));
  EXPECT_TRUE(std::all_of(groups.begin(), groups.end(), [](unsigned char c) { return c < 0x80; }));
}

// The release-12 escape has four hex digits, and half of a surrogate pair is no character that a reader
// could take back.
TEST_F(ExportTest, DxfWritesACharacterBeyondTheEscapesReachAsAQuestionMark) {
  addTo<OdDbText>(modelSpace)->setTextString(L"a\U0001F600门");
  EXPECT_THAT(groupsOf(toDxf(drawing)), HasSubstr("1=a?\xC3\xC5 "));
  EXPECT_THAT(groupsOf(toDxf(drawing, "NO-SUCH-CODE-PAGE")), HasSubstr("1=a?\\U+95E8 "));
}

// Like an authoring element, it follows the zoom and keeps its label out of its extents.
class ZoomingLabel final : public OdGiDrawable {
 public:
  mutable OdDbView view;
  mutable OdGiText text{L"A rather long label at the edge", {100, 0}};

 private:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override {
    view = worldDraw.database()->activeViewportId().safeOpenObject<OdDbViewportTableRecord>()->view();
    text.height = view.height / 40;
    return worldDraw.geometry().text(text) && worldDraw.geometry().ray({0, 0}, {1, 0});
  }
  OdResult subGetGeomExtents(OdGeExtents3d&) const override { return eInvalidExtents; }
};

TEST_F(ExportTest, SvgMakesRoomForLabelsAndLeavesTheViewAlone) {
  addTo<OdDbLine>(modelSpace, P{0, 0}, P{100, 0});
  const auto view = [&] {
    return drawing.activeViewportId().safeOpenObject<OdDbViewportTableRecord>()->view();
  };
  const OdDbView before = view();
  const std::uint32_t revision = drawing.undoLog().revision();
  const ZoomingLabel label;
  toSvg(drawing, {&label});

  EXPECT_LT(label.view.center.x - label.view.width / 2, 0);
  EXPECT_GT(label.view.center.x + label.view.width / 2, textCorners(label.text)[1].x);
  EXPECT_LT(label.view.width, 300);
  EXPECT_EQ(view(), before);
  EXPECT_EQ(drawing.undoLog().revision(), revision);
}

TEST_F(ExportTest, SvgStaysWellFormedWhateverIsDrawn) {
  EXPECT_THAT(toSvg(drawing), testing::EndsWith("</svg>\n"));
  addTo<OdDbText>(modelSpace)->setTextString(L"<门>&\x01");
  addTo<OdDbLine>(modelSpace, P{-1e308, 0}, P{1e308, 1e308});
  const std::string svg = toSvg(drawing);
  EXPECT_THAT(svg,
              AllOf(HasSubstr(">&#60;门&#62;&#38; </text>"), Not(HasSubstr("nan")), Not(HasSubstr("inf"))));
  EXPECT_EQ(occurrences(svg, "<g "), occurrences(svg, "</g>"));
}

TEST(PaletteTest, IndicesGiveTheirHueAndShade) {
  const RgbColor ink{1, 2, 3};
  const std::pair<ColorIndex, RgbColor> cases[] = {{0, ink},
                                                   {7, ink},
                                                   {9999, ink},
                                                   {10, {255, 0, 0}},
                                                   {50, {255, 255, 0}},
                                                   {170, {0, 0, 255}},
                                                   {141, {127, 223, 255}},
                                                   {94, {0, 153, 0}}};
  for (const auto& [index, color] : cases) {
    OdGiSubEntityTraits traits;
    traits.setColor(index);
    EXPECT_EQ(drawingColor(traits, ink), color) << index;
  }
}

}  // namespace
