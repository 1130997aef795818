#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "study/StudyRuns.h"

namespace vantu {

// The study as three tables: conditions (name, parameters), runs (condition, seed, folder,
// status, best fitness, generation of the best, generations, evaluations) and generations (run,
// generation, maximum, average), and when runs were post-evaluated post_evaluations (run,
// trials, median, quartiles, mean, share of trials at the maximum time). Derived from the run
// folders and rebuilt from them.
struct TStudyTable {
  std::string Name;
  std::vector<std::string> Columns;
  std::vector<std::string> Types;  // SQLite's: TEXT, INTEGER or REAL
  std::vector<std::vector<std::string>> Rows;
};

std::vector<TStudyTable> StudyTables(const TStudy& Study);

// Writes the tables into an SQLite database at File, whole: built beside it and renamed over it.
// Throws std::runtime_error naming the file when it cannot be written.
void WriteStudyDatabase(const std::vector<TStudyTable>& Tables, const std::filesystem::path& File);

// Writes each table as NAME.csv into Folder (made when missing), each file whole.
void WriteStudyCsv(const std::vector<TStudyTable>& Tables, const std::filesystem::path& Folder);

}  // namespace vantu
