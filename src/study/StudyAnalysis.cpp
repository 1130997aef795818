#include "study/StudyAnalysis.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "definitions/TextConversion.h"
#include "foundations/TextFormat.h"

namespace vantu {
namespace {

std::vector<double> FinalBestOf(const std::vector<const TStudyRun*>& runs) {
  std::vector<double> values;
  for (const TStudyRun* run : runs) values.push_back(run->BestFitness());
  return values;
}

int GenerationReaching(const TStudyRun& run, double target) {
  const auto& maximum = run.History.Maximum;
  const auto reached =
      std::find_if(maximum.begin(), maximum.end(), [&](double f) { return f >= target; });
  return reached == maximum.end() ? 0 : static_cast<int>(reached - maximum.begin()) + 1;
}

std::vector<double> QuartilesOfAll(const TStudy& study) {
  std::vector<double> all;
  for (const TStudyRun& run : study.Runs) all.push_back(run.BestFitness());
  std::sort(all.begin(), all.end());
  return {Quantile(all, 0.25), Quantile(all, 0.5), Quantile(all, 0.75)};
}

std::vector<TConditionComparison> CompareEveryPair(const TStudy& study) {
  std::vector<TConditionComparison> comparisons;
  for (std::size_t a = 0; a < study.Conditions.size(); ++a) {
    for (std::size_t b = a + 1; b < study.Conditions.size(); ++b) {
      const auto first = FinalBestOf(study.RunsOf(study.Conditions[a]));
      const auto second = FinalBestOf(study.RunsOf(study.Conditions[b]));
      comparisons.push_back({study.Conditions[a], study.Conditions[b], MannWhitneyU(first, second),
                             1.0, VarghaDelaneyA12(first, second)});
    }
  }
  std::vector<double> pValues;
  for (const auto& comparison : comparisons) pValues.push_back(comparison.Test.PValue);
  const std::vector<double> adjusted = HolmAdjusted(pValues);
  for (std::size_t i = 0; i < comparisons.size(); ++i) comparisons[i].HolmPValue = adjusted[i];
  return comparisons;
}

std::string Real(double value) { return std::isfinite(value) ? FormatFixed(value, 3) : "-"; }
std::string PValue(double value) { return RealToText(value); }

// "A reaches higher best fitness than B: A12 = 0.83 (large), p = 0.04 after Holm's correction,
// significant at the 5 % level."
std::string Verdict(const TConditionComparison& c) {
  const bool firstHigher = c.A12 >= 0.5;
  const std::string higher = firstHigher ? c.First : c.Second;
  const std::string lower = firstHigher ? c.Second : c.First;
  const std::string claim =
      EffectSizeReading(c.A12) == "negligible"
          ? c.First + " and " + c.Second + " reach about the same best fitness"
          : higher + " tends to reach a higher best fitness than " + lower;
  return claim + ": A12 = " + FormatFixed(c.A12, 3) + " (" + EffectSizeReading(c.A12) +
         "), p = " + FormatFixed(c.HolmPValue, 4) + " after Holm's correction, " +
         (c.HolmPValue < 0.05 ? "significant" : "not significant") + " at the 5 % level.";
}

}  // namespace

TStudyAnalysis AnalyzeStudy(const TStudy& Study, std::vector<double> Targets) {
  TStudyAnalysis analysis;
  for (const std::string& condition : Study.Conditions) {
    const auto runs = Study.RunsOf(condition);
    analysis.FinalBest.push_back(Describe(FinalBestOf(runs)));
    analysis.BestRuns.push_back(*std::max_element(runs.begin(), runs.end(), [](auto a, auto b) {
      return a->BestFitness() < b->BestFitness();
    }));
  }
  analysis.Comparisons = CompareEveryPair(Study);
  if (Targets.empty()) Targets = QuartilesOfAll(Study);
  std::sort(Targets.begin(), Targets.end());
  Targets.erase(std::unique(Targets.begin(), Targets.end()), Targets.end());
  for (double target : Targets) {
    TTargetReach reach{target, {}};
    for (const std::string& condition : Study.Conditions) {
      std::vector<int> needed;
      for (const TStudyRun* run : Study.RunsOf(condition)) {
        needed.push_back(GenerationReaching(*run, target));
      }
      reach.GenerationsNeeded.push_back(needed);
    }
    analysis.Targets.push_back(reach);
  }
  return analysis;
}

TConditionCurve ConditionCurve(const std::vector<const TStudyRun*>& Runs, bool Best) {
  TConditionCurve curve;
  for (std::size_t g = 0;; ++g) {
    std::vector<double> values;
    for (const TStudyRun* run : Runs) {
      const auto& series = Best ? run->History.Maximum : run->History.Average;
      if (g < series.size()) values.push_back(series[g]);
    }
    if (values.empty()) return curve;
    const TDescription d = Describe(values);
    curve.Median.push_back(d.Median);
    curve.LowerQuartile.push_back(d.LowerQuartile);
    curve.UpperQuartile.push_back(d.UpperQuartile);
  }
}

std::string StudyReportMarkdown(const TStudy& Study, const TStudyAnalysis& Analysis) {
  std::ostringstream md;
  md << "# Study report\n\n## Final best fitness per condition\n\n"
     << "| condition | settings | n | median | IQR | mean | sd |\n|---|---|---|---|---|---|---|\n";
  for (std::size_t c = 0; c < Study.Conditions.size(); ++c) {
    const TDescription& d = Analysis.FinalBest[c];
    std::string settings;
    for (const auto& s : Study.ConditionParameters.at(Study.Conditions[c])) settings += s + " ";
    md << "| " << Study.Conditions[c] << " | " << settings << "| " << d.N << " | " << Real(d.Median)
       << " | " << Real(d.InterquartileRange()) << " | " << Real(d.Mean) << " | "
       << Real(d.StandardDeviation) << " |\n";
  }
  md << "\n## Comparisons (two-sided Mann-Whitney U, Holm-corrected)\n\n";
  for (const TConditionComparison& c : Analysis.Comparisons) md << "- " << Verdict(c) << "\n";
  md << "\n"
     << "| first | second | U | p | p (Holm) | A12 | effect |\n|---|---|---|---|---|---|---|\n";
  for (const TConditionComparison& c : Analysis.Comparisons) {
    md << "| " << c.First << " | " << c.Second << " | " << RealToText(c.Test.U)
       << (c.Test.Exact ? " (exact)" : "") << " | " << PValue(c.Test.PValue) << " | "
       << PValue(c.HolmPValue) << " | " << FormatFixed(c.A12, 3) << " | "
       << EffectSizeReading(c.A12) << " |\n";
  }
  md << "\n## Generations to reach a fitness\n\n"
     << "| target | condition | median generations | runs that never reached it |\n"
     << "|---|---|---|---|\n";
  for (const TTargetReach& reach : Analysis.Targets) {
    for (std::size_t c = 0; c < Study.Conditions.size(); ++c) {
      std::vector<double> reached;
      int never = 0;
      for (int g : reach.GenerationsNeeded[c]) {
        if (g == 0)
          ++never;
        else
          reached.push_back(g);
      }
      const double median = Describe(reached).Median;
      md << "| " << Real(reach.Target) << " | " << Study.Conditions[c] << " | "
         << (std::isfinite(median) ? RealToText(median) : "-") << " | " << never << " of "
         << reach.GenerationsNeeded[c].size() << " |\n";
    }
  }
  md << "\n## Best run of each condition\n\n";
  for (std::size_t c = 0; c < Study.Conditions.size(); ++c) {
    const TStudyRun& run = *Analysis.BestRuns[c];
    md << "- " << Study.Conditions[c] << ": seed " << run.Seed << ", best fitness "
       << Real(run.BestFitness()) << " in generation " << run.GenerationOfBest()
       << ": `vantu-cli replay " << run.Folder.string() << " --generation " << run.Generations()
       << "`\n";
  }
  return md.str();
}

}  // namespace vantu
