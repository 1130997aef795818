#include "mpi/ProcessIdentity.h"

#include <gtest/gtest.h>

#include "mpi/MessageBytes.h"

namespace vantu {
namespace {

const TProcessIdentity run{"1.0+gabc",
                           "first",
                           {{"/data/Hall.txt", std::string(64, 'a')},
                            {"/data/Forager.txt", std::string(64, 'b')},
                            {"/data/Sensors.txt", std::string(64, 'c')}},
                           {"arena file", "robot file", "file included by the robot file"}};

TEST(ProcessIdentityTest, AWorkerIsToldApartByWhatItLoaded) {
  struct TCase {
    const char* Name;
    TProcessIdentity Worker;
    const char* Message;  // empty: the worker may evaluate the run's trials
  };
  const std::string other(64, 'f');
  const TCase cases[] = {
      {"the same files elsewhere",
       {run.Version,
        "second",
        {{"/copy/Hall.txt", run.Files[0].Sha256},
         {"/copy/Forager.txt", run.Files[1].Sha256},
         {"/copy/Sensors.txt", run.Files[2].Sha256}}},
       ""},
      {"another version",
       {"1.0+gdef", "second", run.Files},
       "MPI process 2 on host second runs version 1.0+gdef of this program, the first process "
       "1.0+gabc"},
      {"another arena",
       {run.Version, "second", {{"/copy/Hall.txt", other}, run.Files[1], run.Files[2]}},
       "MPI process 2 on host second loaded another arena file: /copy/Hall.txt (SHA-256 "
       "ffffffffffff...) where the first process loaded /data/Hall.txt (SHA-256 aaaaaaaaaaaa...)"},
      {"another included file",
       {run.Version, "second", {run.Files[0], run.Files[1], {"/copy/Sensors.txt", other}}},
       "another file included by the robot file: /copy/Sensors.txt"},
      {"a missing include",
       {run.Version, "second", {run.Files[0], run.Files[1]}},
       "MPI process 2 on host second loaded 2 input files where the first process "
       "loaded 3"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string difference = IdentityDifference(run, c.Worker, 2);
    if (*c.Message == '\0') {
      EXPECT_EQ(difference, "");
    } else {
      EXPECT_NE(difference.find(c.Message), std::string::npos) << difference;
    }
  }
}

TEST(ProcessIdentityTest, TheReadyMessageCarriesTheFailureAndTheIdentity) {
  TProcessIdentity read;
  EXPECT_EQ(ReadReady(WriteReady("Cannot open Hall.txt", run), read), "Cannot open Hall.txt");
  EXPECT_EQ(read.Version, run.Version);
  EXPECT_EQ(read.Host, run.Host);
  EXPECT_EQ(read.Files, run.Files);

  std::vector<char> cut = WriteReady("", run);
  cut.pop_back();
  EXPECT_THROW(ReadReady(cut, read), EMessageError);
}

}  // namespace
}  // namespace vantu
