// The seven-card ranking in the browser's WebAssembly against the native build, on the same deals:
//   cmake --build --preset web --target bench_ranking_node && node bench/ranking_wasm.mjs [RUNS]
// Budget: at most twice the native time per hand. The machine may be shared, so the two take turns,
// run after run, each run giving one ratio; the median ratio is judged and the spread printed beside it.
import { execFileSync } from 'node:child_process';

const BUDGET = 2;
const RUNS = Number(process.argv[2] || 5);

function wasmNanoseconds() {
  const output = execFileSync('node', ['build-web/bench/bench_ranking_node.js'], { encoding: 'utf8' });
  return Number(output.match(/([\d.]+) ns per seven-card hand/)[1]);
}
// The best of five repetitions, as the wasm program gives the best of its five passes.
function nativeNanoseconds() {
  const output = execFileSync('build/bin/bench_ranking',
    ['--benchmark_filter=SevenCardHands', '--benchmark_format=json', '--benchmark_repetitions=5'], { encoding: 'utf8' });
  return Math.min(...JSON.parse(output).benchmarks
    .filter((run) => run.run_type === 'iteration').map((run) => run.real_time));
}
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const runs = [];
for (let run = 0; run < RUNS; ++run) {
  const wasm = wasmNanoseconds();
  const native = nativeNanoseconds();
  runs.push({ wasm, native, ratio: wasm / native });
  console.log(`     run ${run + 1}: ${wasm.toFixed(1)} ns in wasm, ${native.toFixed(1)} ns natively: ` +
              `${(wasm / native).toFixed(2)} times`);
}
const ratios = runs.map((run) => run.ratio);
const ratio = median(ratios);
console.log(`${ratio > BUDGET ? 'OVER' : 'ok  '} seven-card hand: ${median(runs.map((run) => run.wasm)).toFixed(1)} ns ` +
            `in wasm, ${median(runs.map((run) => run.native)).toFixed(1)} ns natively (medians of ${RUNS} runs): ` +
            `${ratio.toFixed(2)} times (${Math.min(...ratios).toFixed(2)} to ${Math.max(...ratios).toFixed(2)}), ` +
            `budget ${BUDGET}: ${(ratio / BUDGET).toFixed(2)} of its budget`);
process.exitCode = ratio > BUDGET ? 1 : 0;
