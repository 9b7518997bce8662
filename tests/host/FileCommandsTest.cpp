// Reading and writing drawings as the user does: OPEN, SAVE and what other programs make of the files.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "base/Format.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;
using namespace std::string_literals;

using FileCommands = ConsoleTest;

TEST_F(FileCommands, AnErrorAboutAPathWithANulIsPrintedWhole) {
  // The s suffix keeps the NUL and what follows it; a plain literal would end there. In the
  // message the NUL appears as a blank, so the reason after the name is not lost.
  EXPECT_EQ(runFailing("OPEN \"a\0b.kyd\""s),
            "error: script:1: cannot read \"a b.kyd\": that is no file name\n");
}

TEST_F(FileCommands, AnErrorAboutALongPathShortensThePathAndKeepsTheReason) {
  std::string file;
  // Gives 10 * 8 + 90 * 9 + 200 * 10 = 2890 characters of folders, far more than an error may
  // hold. The cut has to fall inside the path, since both its ends and the reason are expected.
  for (int folder = 0; folder < 300; ++folder) file += "folder" + std::to_string(folder) + "/";
  const std::string error = runFailing("SAVE " + file + "z.kyd");
  const std::string place = "error: script:1: ";
  EXPECT_THAT(error, StartsWith(place + "cannot write \"folder0/folder1/"));
  EXPECT_THAT(error, EndsWith("/folder299/z.kyd\": " + std::generic_category().message(ENOENT) + "\n"));
  EXPECT_THAT(error, HasSubstr("\u2026"));
  // The longest error that a line holds, and its line break.
  constexpr std::size_t kLongestError = 1000;
  // Both sides are measured after decoding, because the ellipsis is one character but three bytes
  // in UTF-8. The 1 is the line break.
  EXPECT_EQ(fromUtf8(error).size(), fromUtf8(place).size() + kLongestError + 1);
}

TEST_F(FileCommands, NamesThatDifferOnlyInBytesThatAreNotUtf8AreTwoFiles) {
  const std::string first = path("caf\xE9.kyd"), second = path("caf\xE8.kyd");
  run("CIRCLE 0,0 1\nSAVE " + first + "\nLINE 0,0 1,1 \"\"\nSAVE " + second);
  run("NEW\nOPEN " + first);
  EXPECT_EQ(count("CIRCLE"), count());
  run("OPEN " + second);
  EXPECT_EQ(count(), 2);
  // Shown, as all text is, in UTF-8.
  EXPECT_THAT(runFailing("OPEN " + path("caf\xE0.kyd")), HasSubstr("caf\uFFFD.kyd"));
}

TEST_F(FileCommands, ADrawingWhoseBlockContainsItselfIsRefusedAsDamaged) {
  // Outer holds Inner; each case adds a reference that closes a loop.
  const std::pair<const char*, const char*> loops[] = {{"Inner", "Inner"}, {"Inner", "Outer"}};
  // The first case is a loop of one block. In the second, Inner shows Outer, which already shows
  // Inner, so the loop is closed over two.
  for (const auto& [block, shown] : loops) {
    SCOPED_TRACE(std::string(block) + " shows " + shown);
    run("NEW\n-BEDIT Inner\nCIRCLE 0,0 1\nBCLOSE _Save\n-BEDIT Outer\nINSERT Inner 0,0 1 0\nBCLOSE _Save");
    {
      // The reference is added through the database because INSERT refuses to put a block into
      // itself. The braces release the reference and the opened record before SAVE runs.
      const auto reference = makeObject<OdDbBlockReference>();
      reference->setBlockTableRecord(database().findBlock(fromUtf8(shown)));
      database()
          .findBlock(fromUtf8(block))
          .safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
          ->appendOdDbEntity(*reference);
    }
    const std::string file = path("loop.kyd");
    // The single circle after NEW is the drawing that the refused OPEN must leave in place; the
    // two counts below look for just that.
    run("SAVE " + file + "\nNEW\nCIRCLE 5,5 1");
    EXPECT_EQ(runFailing("OPEN " + file),
              "error: script:1: cannot open \"" + file + "\": the drawing file is damaged\n");
    EXPECT_EQ(count("CIRCLE"), count());
    EXPECT_EQ(count(), 1);
  }
}

TEST_F(FileCommands, AReferenceNestedDeeperThanPicturesGoIsNamedWhereItIsLeftOut) {
  run("-BEDIT B0\nCIRCLE 0,0 1\nBCLOSE _Save");
  // Builds a chain in which each block holds one reference to the block before it: B1 shows B0, B2
  // shows B1, and so on. Blocks that exist already are passed over.
  const auto nest = [&](int levels) {
    for (int level = 1; level <= levels; ++level) {
      const OdString name = formatText(L"B%d", level);
      if (!database().findBlock(name).isNull()) continue;
      const auto reference = makeObject<OdDbBlockReference>();
      reference->setBlockTableRecord(database().findBlock(formatText(L"B%d", level - 1)));
      database()
          .addBlock(name)
          .safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
          ->appendOdDbEntity(*reference);
    }
  };
  // B100 has 100 levels below it and is the last that is still drawn; B101 has one more.
  nest(101);
  const std::string picture = path("deep.svg");
  // INSERT#1 reaches the circle of B0 through the whole chain, so the picture holds one circle.
  // The two references to B101 are left out, and each is named with its reason.
  run("INSERT B100 0,0 1 0\nINSERT B101 10,0 1 0\nINSERT B101 20,0 1 0\nSVG " + picture);
  const std::string reason = "its blocks nest more than 100 levels deep";
  EXPECT_THAT(lastOutput(), HasSubstr("Warning: " + picture + " leaves out INSERT#2 (" + reason +
                                      "), INSERT#3 (" + reason + ").\n"));
  EXPECT_EQ(occurrences(fileContents(picture), "<circle"), 1);
  EXPECT_THAT(run("GET INSERT#1 GetBoundingBox"), HasSubstr("GetBoundingBox = -1,-1,0,1,1,0"));
  EXPECT_EQ(runFailing("GET INSERT#2 GetBoundingBox"),
            "error: script:1: GetBoundingBox failed with 0x80040221 (the reference has no extents: " +
                reason + ")\n");
  // With both deep references erased, nothing is left out and the warning goes away.
  run("ERASE INSERT#2 INSERT#3 \"\"\nSVG " + picture);
  EXPECT_THAT(lastOutput(), Not(HasSubstr("Warning")));
}

// The value of an extended attribute; empty when there is none.
std::string attribute(const std::string& file, const char* name) {
  std::string value(4096, '\0');
  const ssize_t size = getxattr(file.c_str(), name, value.data(), value.size());
  // getxattr() returns -1 on failure, also when the value is longer than the buffer. Without the
  // lower bound of 0 that would turn into a huge length, and the whole buffer of zeros would be
  // returned.
  return value.substr(0, std::max<ssize_t>(size, 0));
}

// An access list in the system's own form: a version, then each entry's tag, permissions and id.
std::string accessList(std::initializer_list<std::array<std::uint32_t, 3>> entries) {
  // Writes the low byte first whatever the machine's own order: 1234 is 0x04D2 and becomes D2 04
  // 00 00.
  const auto put = [](std::string& bytes, std::uint32_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes.push_back(static_cast<char>(value >> 8 * byte));
  };
  constexpr std::uint32_t kVersion = 2;
  std::string bytes;
  put(bytes, kVersion, 4);
  for (const auto& [tag, permissions, id] : entries) {
    put(bytes, tag, 2);
    put(bytes, permissions, 2);
    put(bytes, id, 4);
  }
  return bytes;
}

TEST_F(FileCommands, ASaveOverAFileKeepsItsAccessListAndExtendedAttributes) {
  const std::string file = path("shared.kyd");
  run("CIRCLE 0,0 1\nSAVE " + file);
  // Owner rw, the user 1234 rw, group r, mask rw, others r.
  enum : std::uint32_t { kOwner = 1, kUser = 2, kGroup = 4, kMask = 0x10, kOthers = 0x20, kNoId = ~0u };
  // Five entries of 8 bytes after a version of 4 make 44 bytes. SAVE has to bring all of them back
  // unchanged, as the list is compared byte by byte.
  const std::string list = accessList(
      {{kOwner, 6, kNoId}, {kUser, 6, 1234}, {kGroup, 4, kNoId}, {kMask, 6, kNoId}, {kOthers, 4, kNoId}});
  // The length 4 leaves the terminating NUL out of the value. If either call is refused, there is
  // nothing to keep and the test is skipped.
  if (setxattr(file.c_str(), "user.note", "door", 4, 0) != 0 ||
      setxattr(file.c_str(), "system.posix_acl_access", list.data(), list.size(), 0) != 0) {
    GTEST_SKIP() << "the file system keeps no extended attributes or access lists: " << std::strerror(errno);
  }
  // Taken after the access list is set, because setting one can change the permission bits that
  // st_mode shows.
  struct stat before {};
  ASSERT_EQ(stat(file.c_str(), &before), 0);
  run("OPEN " + file + "\nCIRCLE 5,5 1\nSAVE " + file);
  EXPECT_EQ(count("CIRCLE"), 2);
  EXPECT_EQ(attribute(file, "user.note"), "door");
  EXPECT_EQ(attribute(file, "system.posix_acl_access"), list);
  struct stat after {};
  ASSERT_EQ(stat(file.c_str(), &after), 0);
  EXPECT_EQ(after.st_mode, before.st_mode);
  // A new inode means that the file was replaced, not written over in place. The attributes and
  // the access list therefore did not just stay where they were but were carried to the new file.
  EXPECT_NE(after.st_ino, before.st_ino);
}

// Reads a DXF file as another program does and prints what it found.
constexpr std::string_view kDxfReader = R"(
import sys, ezdxf
drawing = ezdxf.readfile(sys.argv[1])
audit = drawing.audit()
print("errors", len(audit.errors), "fixes", len(audit.fixes))
print("layer", "墙" in drawing.layers)
for text in drawing.blocks.get("门").query("TEXT"):
  print("text", text.dxf.text)
for reference in drawing.modelspace().query("INSERT"):
  print("insert", reference.dxf.name, "on", reference.dxf.layer)
)";

constexpr std::string_view kPython = "/usr/bin/python3";

TEST_F(FileCommands, ChineseNamesAndTextsReachAnotherProgramWhole) {
  // A status other than 0 covers both a missing interpreter and a missing module.
  if (std::system(("'" + std::string(kPython) + "' -c 'import ezdxf' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << kPython << " cannot import ezdxf (the Debian package python3-ezdxf)";
  }
  // The layer is made current first, so the reference inserted at the end lies on it. The text
  // belongs to the block and is looked for there.
  run("LAYER 墙 _Current\n-BEDIT 门\nLINE 0,0 10,0 \"\"\nTEXT 0,0 1 宽度\nBCLOSE _Save\nINSERT 门 0,0 1 0\nSAVE " +
      path("cn.dxf"));
  setFileContents(path("read.py"), kDxfReader);
  // The encoding is set so that the output does not depend on the locale of the test run. Errors
  // join the normal output, so a failing script shows its message in the comparison below.
  const std::string command = "PYTHONIOENCODING=utf-8 '" + std::string(kPython) + "' '" + path("read.py") +
                              "' '" + path("cn.dxf") + "' 2>&1";
  // pclose both closes the pipe and waits for the program. It is not called when popen() gave
  // null, since unique_ptr skips its deleter then.
  const std::unique_ptr<FILE, int (*)(FILE*)> reader(popen(command.c_str(), "r"), pclose);
  ASSERT_NE(reader, nullptr);
  std::string printed;
  // The loop ends at the first read of 0 bytes. The count is passed on because a chunk has no
  // terminating NUL.
  for (char chunk[4096]; const std::size_t count = fread(chunk, 1, sizeof chunk, reader.get());) {
    printed.append(chunk, count);
  }
  EXPECT_EQ(printed, "errors 0 fixes 0\nlayer True\ntext 宽度\ninsert 门 on 墙\n");
}

}  // namespace
