#include "study/StudyTables.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "definitions/TextConversion.h"
#include "foundations/AtomicFile.h"

namespace vantu {
namespace {

std::string Number(double value) { return RealToText(value); }

std::string Joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

TStudyTable ConditionTable(const TStudy& study) {
  TStudyTable table{"conditions", {"name", "parameters"}, {"TEXT", "TEXT"}, {}};
  for (const std::string& condition : study.Conditions) {
    table.Rows.push_back({condition, Joined(study.ConditionParameters.at(condition), " ")});
  }
  return table;
}

TStudyTable RunTable(const TStudy& study) {
  TStudyTable table{
      "runs",
      {"id", "condition", "seed", "folder", "status", "best_fitness", "generation_of_best",
       "generations", "evaluations"},
      {"INTEGER", "TEXT", "INTEGER", "TEXT", "TEXT", "REAL", "INTEGER", "INTEGER", "INTEGER"},
      {}};
  for (std::size_t i = 0; i < study.Runs.size(); ++i) {
    const TStudyRun& run = study.Runs[i];
    table.Rows.push_back({std::to_string(i + 1), run.Condition, run.Seed, run.Folder.string(),
                          run.Finished ? "done" : "interrupted", Number(run.BestFitness()),
                          std::to_string(run.GenerationOfBest()), std::to_string(run.Generations()),
                          std::to_string(run.Evaluations())});
  }
  return table;
}

TStudyTable GenerationTable(const TStudy& study) {
  TStudyTable table{"generations",
                    {"run", "generation", "maximum", "average"},
                    {"INTEGER", "INTEGER", "REAL", "REAL"},
                    {}};
  for (std::size_t i = 0; i < study.Runs.size(); ++i) {
    const TFitnessHistory& history = study.Runs[i].History;
    for (std::size_t g = 0; g < history.Maximum.size(); ++g) {
      table.Rows.push_back({std::to_string(i + 1), std::to_string(g + 1),
                            Number(history.Maximum[g]), Number(history.Average[g])});
    }
  }
  return table;
}

TStudyTable PostEvaluationTable(const TStudy& study) {
  TStudyTable table{"post_evaluations",
                    {"run", "trials", "median", "lower_quartile", "upper_quartile", "mean",
                     "share_at_maximum_time"},
                    {"INTEGER", "INTEGER", "REAL", "REAL", "REAL", "REAL", "REAL"},
                    {}};
  for (std::size_t i = 0; i < study.Runs.size(); ++i) {
    const std::optional<TJudgedSummary>& judged = study.Runs[i].PostEvaluation;
    if (!judged) continue;
    table.Rows.push_back({std::to_string(i + 1), std::to_string(judged->Trials),
                          Number(judged->Median), Number(judged->LowerQuartile),
                          Number(judged->UpperQuartile), Number(judged->Mean),
                          Number(judged->ShareAtMaximumTime)});
  }
  return table;
}

// A field as CSV wants it: quoted when it holds a separator, a quote or a line end.
std::string CsvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (char c : field) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

using TDatabase = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using TStatement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void Check(sqlite3* database, int status, const std::filesystem::path& file) {
  if (status != SQLITE_OK && status != SQLITE_DONE) {
    throw std::runtime_error(file.string() + ": " + sqlite3_errmsg(database));
  }
}

void Execute(sqlite3* database, const std::string& sql, const std::filesystem::path& file) {
  Check(database, sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), file);
}

void InsertRows(sqlite3* database, const TStudyTable& table, const std::filesystem::path& file) {
  std::vector<std::string> marks(table.Columns.size(), "?");
  const std::string sql = "INSERT INTO " + table.Name + " VALUES (" + Joined(marks, ", ") + ")";
  sqlite3_stmt* raw = nullptr;
  Check(database, sqlite3_prepare_v2(database, sql.c_str(), -1, &raw, nullptr), file);
  const TStatement insert(raw, &sqlite3_finalize);
  for (const std::vector<std::string>& row : table.Rows) {
    for (std::size_t c = 0; c < row.size(); ++c) {
      // SQLite keeps the column's type (its affinity) from the text.
      Check(database,
            sqlite3_bind_text(raw, static_cast<int>(c + 1), row[c].c_str(), -1, SQLITE_TRANSIENT),
            file);
    }
    Check(database, sqlite3_step(raw), file);
    Check(database, sqlite3_reset(raw), file);
  }
}

void FillDatabase(const std::vector<TStudyTable>& tables, const std::filesystem::path& building,
                  const std::filesystem::path& file) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open(building.c_str(), &raw);
  const TDatabase database(raw, &sqlite3_close);
  Check(raw, opened, file);
  Execute(raw, "BEGIN", file);
  for (const TStudyTable& table : tables) {
    std::vector<std::string> columns;
    for (std::size_t c = 0; c < table.Columns.size(); ++c) {
      columns.push_back(table.Columns[c] + " " + table.Types[c]);
    }
    Execute(raw, "CREATE TABLE " + table.Name + " (" + Joined(columns, ", ") + ")", file);
    InsertRows(raw, table, file);
  }
  Execute(raw, "COMMIT", file);
}

}  // namespace

std::vector<TStudyTable> StudyTables(const TStudy& Study) {
  std::vector<TStudyTable> tables = {ConditionTable(Study), RunTable(Study),
                                     GenerationTable(Study)};
  if (Study.AnyPostEvaluated()) tables.push_back(PostEvaluationTable(Study));
  return tables;
}

void WriteStudyDatabase(const std::vector<TStudyTable>& Tables, const std::filesystem::path& File) {
  const std::filesystem::path building = PartialFileName(File);
  std::error_code ignored;
  std::filesystem::remove(building, ignored);
  try {
    FillDatabase(Tables, building, File);
    std::filesystem::rename(building, File);
  } catch (...) {
    std::filesystem::remove(building, ignored);
    throw;
  }
}

void WriteStudyCsv(const std::vector<TStudyTable>& Tables, const std::filesystem::path& Folder) {
  std::filesystem::create_directories(Folder);
  for (const TStudyTable& table : Tables) {
    std::string text = Joined(table.Columns, ",") + "\n";
    for (const std::vector<std::string>& row : table.Rows) {
      std::vector<std::string> fields;
      for (const std::string& field : row) fields.push_back(CsvField(field));
      text += Joined(fields, ",") + "\n";
    }
    WriteFileAtomically(Folder / (table.Name + ".csv"), text);
  }
}

}  // namespace vantu
