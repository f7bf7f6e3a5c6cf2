// The hosted database's own JavaScript client against the test server: "write" leaves records in
// the shapes another client may give them, "read" prints what the branches hold as JSON.
// Usage: node js_client.js write|read ws://127.0.0.1:PORT
'use strict';
const firebase = require('firebase/app');
require('firebase/database');

const [mode, url] = process.argv.slice(2);
firebase.initializeApp({databaseURL: url});
const db = firebase.database();

const shapes = {
  'quorvel_user/ztest0': {pw: 'sentinel'},
  'quorvel_user/ztest1': {pw: 'sentinel'},
  'quorvel_user/qwe': {coin: 999},                     // no "pw"
  'quorvel_user/wer': {pw: 'qw12', pid: 'web', date: 'd', coin: '9223372036854775807', win: 3},
  'quorvel_user/ert': {pw: 'qw12', pid: 'web', date: 'd', coin: 70, win: '2/1'},
  'quorvel_rank/1_date': '20261201',
  'quorvel_rank/duck': {
    date_rank: '20261201', stage: 9, max: 3, max_h: 0,
    z_rank: {rank: ['300;300;kim;20261203;20261201;dev-a', 5, 'garbage']},
  },
};

async function main() {
  if (mode === 'write') {
    for (const [path, value] of Object.entries(shapes)) await db.ref(path).set(value);
  } else {
    const out = {};
    for (const path of ['quorvel_user', 'quorvel_rank/duck']) out[path] = (await db.ref(path).once('value')).val();
    console.log(JSON.stringify(out));
  }
  process.exit(0);
}
main().catch(e => {
  console.error(e);
  process.exit(1);
});
setTimeout(() => {
  console.error('the test server did not answer');
  process.exit(1);
}, 20000);
