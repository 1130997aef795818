#include "run/FitnessSummary.h"

#include <gtest/gtest.h>

#include "run/ResultFileReader.h"
#include "support/TempDirectory.h"

namespace vantu {
namespace {

TEST(FitnessSummaryTest, SpreadsOverTheRunsThatReachedEachGeneration) {
  const TFitnessSummary summary = SummarizeRuns({{{10, 20, 30}, {1, 2, 3}}, {{14, 18}, {3, 4}}});
  EXPECT_EQ(summary.Runs, (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(summary.Best.Mean, (std::vector<double>{12, 19, 30}));
  EXPECT_EQ(summary.Best.Minimum, (std::vector<double>{10, 18, 30}));
  EXPECT_EQ(summary.Best.Maximum, (std::vector<double>{14, 20, 30}));
  EXPECT_EQ(summary.Average.Mean, (std::vector<double>{2, 3, 3}));
  EXPECT_EQ(FitnessSummaryCsv(summary)[3],
            "3,1,30.000000,30.000000,30.000000,3.000000,3.000000,3.000000");
}

TEST(FitnessHistoryTest, ReadsBothFilesOfARunAndRefusesGenerationsOutOfOrder) {
  const TempDirectory run;
  run.Write("MaxFitness_2026_Dec15__06_10_33.txt", "1 13.060000\r\n2 37.490000\r\n \r\n");
  run.Write("AvgFitness_2026_Dec15__06_10_33.txt", "1 3.283800\r\n2 7.667800\r\n \r\n");
  const TFitnessHistory history = ReadFitnessHistory(run.Path());
  EXPECT_EQ(history.Maximum, (std::vector<double>{13.06, 37.49}));
  EXPECT_EQ(history.Average, (std::vector<double>{3.2838, 7.6678}));

  run.Write("AvgFitness_2026_Dec15__06_10_33.txt", "1 3.283800\r\n3 7.667800\r\n \r\n");
  EXPECT_THROW(
      {
        try {
          ReadFitnessHistory(run.Path());
        } catch (const EResultFileError& error) {
          EXPECT_NE(std::string(error.what()).find("AvgFitness_2026_Dec15__06_10_33.txt, line 2"),
                    std::string::npos)
              << error.what();
          throw;
        }
      },
      EResultFileError);
}

}  // namespace
}  // namespace vantu
