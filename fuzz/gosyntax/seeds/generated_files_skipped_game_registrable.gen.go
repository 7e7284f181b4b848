// Output of an earlier generate run: never read back, so even this
// syntax error goes unnoticed.
package game

func broken( {
