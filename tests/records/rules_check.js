// Replays the game's recorded requests against the operators' rules with the targaryen
// simulator (every one must be allowed), then tries hostile requests (every one must be denied).
// Usage: node rules_check.js RULES.json RECORDED.json
'use strict';
const fs = require('fs');
const targaryen = require('targaryen');

const [rulesFile, recordedFile] = process.argv.slice(2);
const rules = JSON.parse(fs.readFileSync(rulesFile, 'utf8'));
const runs = JSON.parse(fs.readFileSync(recordedFile, 'utf8'));
const anything = {rules: {'.read': true, '.write': true}};
const failures = [];
const at = path => '/' + path;

// The data after a write, whatever the rules say (the operators' seeds, and the state a server
// without these rules would hold).
function written(data, path, value) {
  return targaryen.database(anything, data).write(at(path), value).newDatabase.root;
}

let writes = 0;
let reads = 0;
for (const [run, requests] of Object.entries(runs)) {
  let data = null;
  for (const r of requests) {
    const client = targaryen.database(rules, data).as(null);
    if (r.method === 'GET') {
      if (r.seed) continue;
      reads++;
      if (!client.read(at(r.path)).allowed) failures.push(`${run}: the game's read of ${r.path} is denied`);
      continue;
    }
    if (!r.seed) {
      writes++;
      const result = client.write(at(r.path), r.value);
      if (!result.allowed) {
        failures.push(`${run}: the game's write of ${JSON.stringify(r.value)} at ${r.path} is denied\n${result.info}`);
      }
    }
    data = written(data, r.path, r.value);
  }
}

const hash = '$argon2id$v=19$m=8,t=1,p=1$c2FsdHNhbHQ$aGFzaGhhc2hoYXNoaGFzaA';
const account = {pw: hash, pid: 'phone-one', date: '2026-12-03 10:00:00', coin: '70', win: '3/1'};
const entry = '900;100;kim;20261203;20261201;phone-one';
const base = {
  quorvel: {num: '1', notice1: {date: '20261224', notice: '하트', notice_eng: 'Hearts', process: 'heart+3'}},
  quorvel_user: {kim: account, ztest0: {pw: 'sentinel'}, ztest1: {pw: 'sentinel'}},
  quorvel_rank: {
    '1_date': '20261201',
    jewel: {date_rank: '20261201', stage: '7', max: '1', max_h: '0', z_rank: {rank: [entry]}},
  },
};
const hostileWrites = [
  ['a forged notice paying hearts to everyone', 'quorvel/notice2',
   {date: '20261225', notice: '', notice_eng: 'Free hearts', process: 'heart+99'}],
  ['the number of notices', 'quorvel/num', '2'],
  ['a notice changed', 'quorvel/notice1/process', 'heart+99'],
  ['the period date', 'quorvel_rank/1_date', '20200101'],
  ['a game\'s period date other than the operators\'', 'quorvel_rank/jewel/date_rank', '20200101'],
  ['a deleted account', 'quorvel_user/kim', null],
  ['an account\'s field deleted', 'quorvel_user/kim/pw', null],
  ['"coin" as an object', 'quorvel_user/kim/coin', {n: 999}],
  ['"coin" as a number', 'quorvel_user/kim/coin', 999],
  ['"coin" of eleven digits', 'quorvel_user/kim/coin', '99999999999'],
  ['a negative "coin"', 'quorvel_user/kim/coin', '-5'],
  ['a "pw" of 129 characters', 'quorvel_user/kim/pw', 'x'.repeat(129)],
  ['a "win" that is a number', 'quorvel_user/kim/win', 3],
  ['an account with a sixth field', 'quorvel_user/lee', Object.assign({admin: true}, account)],
  ['an account without "pw"', 'quorvel_user/lee', {pid: 'p', date: 'd', coin: '999', win: '0/0'}],
  ['an ID longer than 20 characters', 'quorvel_user/' + 'k'.repeat(21), account],
  ['a sentinel record', 'quorvel_user/ztest0', account],
  ['the whole user branch', 'quorvel_user', {kim: account}],
  ['the whole database', '', {}],
  ['a 10,000-character entry', 'quorvel_rank/jewel/z_rank', {rank: ['9'.repeat(10000)]}],
  ['an entry of another shape', 'quorvel_rank/jewel/z_rank', {rank: ['1;2;3']}],
  ['an entry whose device shifts its fields', 'quorvel_rank/jewel/z_rank', {rank: ['9;1;a;20261203;20261201;x;y']}],
  ['a number in a list', 'quorvel_rank/jewel/z_rank', {rank: [entry, 5]}],
  ['a list beside "rank"', 'quorvel_rank/jewel/z_rank_h', {rank: [entry], more: [entry]}],
  ['"max" that is no decimal', 'quorvel_rank/jewel/max', 'lots'],
  ['"stage" as a number', 'quorvel_rank/jewel/stage', 7],
  ['a game that does not exist', 'quorvel_rank/tetris/max', '1'],
  ['a stray child of a game', 'quorvel_rank/jewel/admin', true],
];
const hostileReads = [
  ['the whole database', ''],
  ['every account at once', 'quorvel_user'],
  ['the whole ranking branch', 'quorvel_rank'],
];
const client = targaryen.database(rules, base).as(null);
for (const [what, path, value] of hostileWrites) {
  if (client.write(at(path), value).allowed) failures.push(`allowed: ${what} (${path})`);
}
for (const [what, path] of hostileReads) {
  if (client.read(at(path)).allowed) failures.push(`allowed: reading ${what}`);
}

for (const f of failures) console.log(f);
console.log(`${writes} recorded writes and ${reads} reads of the game, ` +
            `${hostileWrites.length + hostileReads.length} hostile requests; ${failures.length} failed`);
if (writes === 0 || reads === 0) {
  console.log('nothing was recorded');
  process.exit(1);
}
process.exit(failures.length ? 1 : 0);
